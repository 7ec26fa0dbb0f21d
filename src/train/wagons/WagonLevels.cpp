/*
 * Converts wagon levels into base wagons and purchases, and back. Sanitize clamps a train first,
 * then checks its order, and rebuilds a broken one from its total worth.
 */
#include "train/wagons/WagonLevels.h"

#include "targeting/analytics/AnalyticsHandler.h"
#include <bit>

namespace sawline {

namespace WagonLevels {

namespace {

int64_t WorthOf(int level)
{
    return int64_t{1} << (level - 1);
}

// A rise at the very front, or a dip: a wagon there can never meet its equal.
bool IsBroken(std::span<const int> levels)
{
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const bool hasThird = i + 2 < levels.size();
        // 1, 2 is broken at the front and 4, 2, 3 by its dip, but 3, 3, 4 passes, as its equal
        // pair can merge.
        const bool rises = i == 0 && levels[i] < levels[i + 1];
        const bool dips = hasThird && levels[i] > levels[i + 1] && levels[i + 1] < levels[i + 2];
        if (rises || dips) {
            AnalyticsHandler::ReportWrongWeaponWagonsOrder(levels[i], levels[i + 1],
                                                           hasThird ? std::optional(levels[i + 2]) : std::nullopt);
            return true;
        }
    }
    return false;
}

std::vector<int> FullyMerged(int64_t baseWagonsCount, int levelsCount)
{
    std::vector<int> levels;
    // Takes the largest level that fits each time: 13 becomes 4, 3, 1, or 3, 3, 3, 1 if level 3 is
    // the top.
    for (; baseWagonsCount > 0; baseWagonsCount -= WorthOf(levels.back()))
        levels.push_back(std::min<int>(std::bit_width(static_cast<uint64_t>(baseWagonsCount)), levelsCount));
    return levels;
}

} // namespace

SpawnHistory AnalizeWeaponWagons(std::span<const int> levels)
{
    int64_t left = 0;
    for (const int level : levels)
        left += WorthOf(level);

    SpawnHistory history;
    for (; left > 0; ++history.lowestLevel) {
        const int64_t worth = WorthOf(history.lowestLevel);
        // Replays the purchases from level 1 up. A worth of 34 gives 32 wagons of level 1 and one
        // of level 2. A rest too small for one wagon of the level reached is dropped, so 33 counts
        // as 32.
        const int64_t spawns = std::min<int64_t>(left / worth, SpawnsAtLevel(history.lowestLevel));
        history.spawnCount += static_cast<int>(spawns);
        history.baseWagonsCount += spawns * worth;
        left -= spawns * worth;
        if (spawns == 0 || left == 0)
            break;
    }
    return history;
}

int SpawnsAtLevel(int level)
{
    return levelIncreaseInterval + (level == intervalAdjustmentLevel ? 1 : 0);
}

int LevelOfNextWagon(int spawnCount)
{
    // Counts of 160 to 192 all give level 6, and 193 gives 7.
    const int number = spawnCount < intervalAdjustmentWagon ? spawnCount + 1 : spawnCount;
    return (number + levelIncreaseInterval - 1) / levelIncreaseInterval;
}

std::vector<int> Sanitize(std::vector<int> levels, int levelsCount)
{
    if (levels.empty())
        return {1};
    for (int& level : levels)
        level = std::clamp(level, 1, levelsCount);
    return IsBroken(levels) ? FullyMerged(AnalizeWeaponWagons(levels).baseWagonsCount, levelsCount) : levels;
}

} // namespace WagonLevels

} // namespace sawline
