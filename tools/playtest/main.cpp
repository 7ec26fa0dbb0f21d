/*
 * Plays one script in one session and turns the outcome into the exit status. Play opens the
 * script, takes the lock on the data folder, and only then starts the game there. Errors in
 * playing give EXIT_FAILURE, those in the command line the usage text and a status of 2.
 */
#include "engine/platform/Application.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "playtest/CommandLine.h"
#include "playtest/Failure.h"
#include "playtest/Script.h"

#include <fstream>
#include <iostream>

namespace sawline::playtest {
namespace {

constexpr int usageStatus = 2;

int Play(const CommandLine& line)
try {
    const bool isPiped = line.script == "-";
    std::ifstream file;
    if (!isPiped)
        file.open(line.script);
    // Opening a folder as a file can succeed, so that is tested separately.
    if (!isPiped && (!file || std::filesystem::is_directory(line.script)))
        throw Failure("{} cannot be read", line.script);

    Application::CatchQuitSignals();
    Platform::UseDataFolder(line.dataFolder);
    // Declared before the session, so the lock is held until the session is gone.
    const std::optional<FolderLock> lock = FolderLock::TryTake(line.dataFolder);
    if (!lock)
        throw std::runtime_error(fmt::format("another game is running on {}", line.dataFolder));
    Session session(line.options);
    RunScript(session, isPiped ? std::cin : file);
    // Reached as well when the game quits during the script, since RunScript then returns
    // normally.
    session.Close();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
}

} // namespace
} // namespace sawline::playtest

int main(int argc, char** argv)
{
    using namespace sawline::playtest;
    try {
        return Play(CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc)));
    } catch (const Failure& error) {
        fmt::print(stderr, "playtest: {}\n{}", error.what(), CommandLine::Usage());
        return usageStatus;
    }
}
