#pragma once

namespace sawline {

// The player's place on the game's main road. Levels count from 1, and on across loops: 16 is the first of loop 2.
namespace LevelTracker {

// The very first read starts level 1.
int ActiveLevel();
// Starts that level, also when it is the active one.
void SetActiveLevel(int level);

int ActiveLoop();

// The loop that the player was in when the previous save layout was imported.
int ActiveLoopBeforeMigration();
void SetActiveLoopBeforeMigration(int loop);

} // namespace LevelTracker

} // namespace sawline
