// pace [--seed N] [LEVEL]...: lets the bot play the levels, or all of the first round, each as a player who owns
// nothing and takes no ads, and prints a table of how they went.

#include "engine/math/Format.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"
#include "pace/Pace.h"
#include "progression/levels/LevelNamesProvider.h"

#include <numeric>
#include <sys/wait.h>
#include <unistd.h>

namespace sawline::playtest {
namespace {

constexpr double timeLimit = 4 * 3600;

std::string Minutes(double seconds)
{
    const int whole = RoundToInt(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

bool PrintRow(int level, int seed)
{
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("sawline-pace-{}", getpid());
    Platform::UseDataFolder(folder);
    // Whoever has come further has been through the tutorials.
    Session session({.seed = seed, .settings = {fmt::format("GameConfig.DisableTutorials={}", level > 1)}});
    StartAtLevel(session, level);
    const Pace pace = MeasurePace(session, timeLimit);

    const auto [adds, merges, speeds, capacities] = pace.purchases;
    fmt::print("| {} | {} | {} | {:.0f} s | {} / {} / {} / {} | {} | {:.0f} s | {:.0f}% |\n", level,
               Scenes::ActiveName(), pace.isWon ? Minutes(pace.time) : "not won", pace.firstSale, adds, merges, speeds,
               capacities, pace.bestWagon, pace.longestWait, pace.tailShare * 100);
    std::filesystem::remove_all(folder);
    return pace.isWon;
}

// The game keeps process-wide state, so each level gets a process of its own.
bool PrintRowInOwnProcess(int level, int seed)
{
    std::fflush(stdout);
    if (fork() == 0) {
        const bool isWon = PrintRow(level, seed);
        std::fflush(stdout);
        std::_Exit(isWon ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    wait(&status);
    return status == 0;
}

} // namespace
} // namespace sawline::playtest

int main(int argc, char** argv)
{
    using namespace sawline;
    int seed = 0;
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) {
        const bool isSeed = argv[i] == std::string_view("--seed") && i + 1 < argc;
        const std::optional<int> number = ParseInt(argv[isSeed ? ++i : i]);
        if (!number || (!isSeed && *number < 1)) {
            fmt::print(stderr, "usage: pace [--seed N] [LEVEL]...\n");
            return 2;
        }
        if (isSeed)
            seed = *number;
        else
            levels.push_back(*number);
    }
    if (levels.empty()) {
        levels.resize(LevelNamesProvider::LevelNames.size());
        std::iota(levels.begin(), levels.end(), 1);
    }

    fmt::print(
        "| Level | Name | Time | First sale | Add / merge / speed / cargo | Best wagon | Longest wait | Last 5% |\n"
        "|---|---|---|---|---|---|---|---|\n");
    bool areAllWon = true;
    for (const int level : levels)
        areAllWon &= playtest::PrintRowInOwnProcess(level, seed);
    return areAllWon ? EXIT_SUCCESS : EXIT_FAILURE;
}
