/*
 * Runs the given number of kills in a new folder and reports how many of them interrupted a save.
 */
#include "engine/platform/Platform.h"
#include "kills/Kills.h"
#include "playtest/Failure.h"
#include "playtest/Words.h"

int main(int argc, char** argv)
try {
    using namespace sawline;
    using namespace sawline::playtest;
    // A folder that exists is refused, so that no earlier player's files are mixed into the run or
    // overwritten.
    if (argc != 4 || std::filesystem::exists(argv[1]))
        throw Failure("Usage: kills NEW_FOLDER KILLS SEED");
    Platform::UseDataFolder(argv[1]);
    const kills::KillCounts counts = kills::KillRepeatedly(ToInt(argv[2]), ToInt(argv[3]));
    fmt::print("Nothing was lost in {} kills: {} came while the level cache was written, {} while a key was\n",
               counts.kills, counts.inCacheSave, counts.inKeySave);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "kills: {}\n", error.what());
    return EXIT_FAILURE;
}
