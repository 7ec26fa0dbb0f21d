#pragma once

#include "playtest/Session.h"

namespace sawline::playtest {

// How a level went for the bot. Times are seconds.
struct Pace {
    bool isWon = false;
    double time = 0;
    double firstSale = 0;
    double longestWait = 0;         // for something to buy, in the first half of the time
    double tailShare = 0;           // of the time, spent on the last 5% of the tiles
    std::array<int, 4> purchases{}; // by UpgradeType
    int bestWagon = 0;
};

// Boots a new player's game and puts them at the start of that level.
void StartAtLevel(Session& session, int level);

// Lets the bot play the level that has just started to its last tile.
Pace MeasurePace(Session& session, double timeLimit);

} // namespace sawline::playtest
