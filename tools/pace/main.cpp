// pace [--seed N] [LEVEL]...: lets the bot play the levels, or all of the first round, each as a player who owns
// nothing and takes no ads, and prints a table of how they went.

#include "engine/math/Format.h"
#include "engine/scene/Scenes.h"
#include "pace/Pace.h"
#include "playtest/OwnProcess.h"
#include "progression/levels/LevelNamesProvider.h"

#include <numeric>

namespace sawline::playtest {
namespace {

constexpr double timeLimit = 4 * 3600;

std::string Minutes(double seconds)
{
    const int whole = RoundToInt(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string MeasureRow(int level, int seed)
{
    // Whoever has come further has been through the tutorials.
    Session session({.seed = seed, .playsTutorials = level == 1});
    StartAtLevel(session, level);
    const Pace pace = MeasurePace(session, timeLimit);

    const auto [adds, merges, speeds, capacities] = pace.purchases;
    return fmt::format("| {} | {} | {} | {:.0f} s | {} / {} / {} / {} | {} | {:.0f} s | {:.0f}% |", level,
                       Scenes::ActiveName(), pace.isWon ? Minutes(pace.time) : "not won", pace.firstSale, adds, merges,
                       speeds, capacities, pace.bestWagon, pace.longestWait, pace.tailShare * 100);
}

void PrintTable(const std::vector<int>& levels, int seed)
{
    fmt::print(
        "| Level | Name | Time | First sale | Add / merge / speed / cargo | Best wagon | Longest wait | Last 5% |\n"
        "|---|---|---|---|---|---|---|---|\n");
    for (const int level : levels)
        fmt::print("{}\n", *RunInOwnProcess([&] { return MeasureRow(level, seed); }).As<std::string>());
}

} // namespace
} // namespace sawline::playtest

int main(int argc, char** argv)
try {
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
    playtest::PrintTable(levels, seed);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pace: {}\n", error.what());
    return EXIT_FAILURE;
}
