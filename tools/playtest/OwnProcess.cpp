/*
 * Runs a function in a child process and hands its JSON back through a file in a temporary folder,
 * which also holds the child's data folder.
 */
#include "playtest/OwnProcess.h"

#include "engine/platform/Platform.h"
#include "playtest/ChildProcess.h"
#include "playtest/Failure.h"

#include <fstream>

namespace sawline::playtest {

JsonValue RunInOwnProcess(const std::function<JsonValue()>& run)
{
    std::string folder = std::filesystem::temp_directory_path() / "sawline-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw Failure("there is no room for a temporary folder");

    const ProcessEnd end = RunInChildProcess([&] {
        Platform::UseDataFolder(folder + "/data");
        std::ofstream(folder + "/result") << run().Write();
    });

    std::string result;
    // Only the first line is read, so the result has to be written without line breaks.
    std::getline(std::ifstream(folder + "/result"), result);
    // Removed before the child's end is judged, so a failed run leaves no folder behind either.
    std::filesystem::remove_all(folder);
    if (!end.IsSuccess())
        throw Failure("the game's process ended with {}", end.ToText());
    return JsonValue::Parse(result);
}

} // namespace sawline::playtest
