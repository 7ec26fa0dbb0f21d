#pragma once

#include <span>
#include <vector>

namespace sawline {

// The arithmetic of wagon levels. A wagon of level L is worth 2^(L-1) base wagons, and the level of new wagons rises
// by one after every 32 of them.
namespace WagonLevels {

inline constexpr int levelIncreaseInterval = 32;

// This one level lasts a wagon longer.
inline constexpr int intervalAdjustmentLevel = 6;
inline constexpr int intervalAdjustmentWagon = 192;

// The purchases that a train's levels add up to.
struct SpawnHistory {
    int spawnCount = 0;
    int lowestLevel = 1; // that of the last purchase
    int64_t baseWagonsCount = 0;
};

SpawnHistory AnalizeWeaponWagons(std::span<const int> levels);

// How many new wagons come at that level.
int SpawnsAtLevel(int level);
int LevelOfNextWagon(int spawnCount);

// A saved train as it can be driven: never empty, within the levels there are, and in an order that can be merged.
std::vector<int> Sanitize(std::vector<int> levels, int levelsCount);

} // namespace WagonLevels

} // namespace sawline
