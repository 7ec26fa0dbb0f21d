#pragma once

namespace sawline::kills {

struct KillCounts {
    int kills = 0;
    int inCacheSave = 0;
    int inKeySave = 0;
};

// Lets a game that plays and saves all the time be killed at a random moment, again and again, in subfolders of the
// data folder. Throws a Failure unless each time every long-term key and the level cache hold their last completed
// write or the interrupted one, and the next start works.
KillCounts KillRepeatedly(int kills, int seed);

} // namespace sawline::kills
