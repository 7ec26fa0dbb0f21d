/*
 * Runs one soak from the command line, turning minutes into seconds of play, and reports any
 * exception on stderr with a failing exit code.
 */
#include "engine/platform/Platform.h"
#include "playtest/Failure.h"
#include "playtest/Words.h"
#include "soak/Soak.h"

int main(int argc, char** argv)
try {
    using namespace sawline;
    using namespace sawline::playtest;
    // Soak empties the data folder, so a folder that already exists is refused rather than wiped.
    if (argc != 6 || std::filesystem::exists(argv[1]))
        throw Failure("Usage: soak NEW_FOLDER SEED FPS MINUTES LEVEL\n"
                      "The player starts rich at that LEVEL, or new if it is 0.");
    Platform::UseDataFolder(argv[1]);
    soak::Soak({.seed = ToInt(argv[2]),
                .fps = std::max(1, ToInt(argv[3])),
                .seconds = ToSeconds(argv[4]) * 60,
                .richAtLevel = ToInt(argv[5])});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "soak: {}\n", error.what());
    return EXIT_FAILURE;
}
