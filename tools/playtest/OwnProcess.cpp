#include "playtest/OwnProcess.h"

#include "engine/platform/Platform.h"
#include "playtest/Failure.h"

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace sawline::playtest {

namespace {

[[noreturn]] void RunChild(const std::function<JsonValue()>& run, const std::filesystem::path& folder)
{
    try {
        Platform::UseDataFolder(folder / "data");
        std::ofstream(folder / "result") << run().Write();
        std::_Exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

JsonValue RunInOwnProcess(const std::function<JsonValue()>& run)
{
    std::string folder = std::filesystem::temp_directory_path() / "sawline-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw Failure("there is no room for a temporary folder");

    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0)
        RunChild(run, folder);
    int status = EXIT_FAILURE;
    waitpid(child, &status, 0);

    std::string result;
    std::getline(std::ifstream(folder + "/result"), result);
    std::filesystem::remove_all(folder);
    if (status != 0)
        throw Failure("the game's process failed");
    return JsonValue::Parse(result);
}

} // namespace sawline::playtest
