#pragma once

namespace sawline::soak {

struct SoakOptions {
    int seed = 1;
    int fps = 60;
    double seconds = 3600;     // of play; time in the background does not count
    double longestLife = 600;  // seconds from a start to the next restart
    int richAtLevel = 0;       // 0 for a new player
    bool finishesLevel = true; // afterwards, by the bot alone
};

// One player on the data folder, which is emptied first. The monkey and the bot take turns, between pauses, offline
// spells and restarts. Throws a Failure on a crash, a logged exception or a bad counter; the same options do it again.
void Soak(const SoakOptions& options);

} // namespace sawline::soak
