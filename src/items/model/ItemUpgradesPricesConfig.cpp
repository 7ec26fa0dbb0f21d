/*
 * Looks up and sums upgrade prices from a table that starts at level 1, and checks that the loaded
 * tables are usable.
 */
#include "items/model/ItemUpgradesPricesConfig.h"

#include "engine/platform/Log.h"
#include "persistence/wallet/ItemData.h"

#include <fmt/core.h>

namespace sawline {

// Level 1 reads index 0. With three prices, level 5 gives index 4, which is clamped to 2, the last
// price.
int ItemUpgradesPricesConfig::GetUpgradePrice(int level) const
{
    return pricesOptions[Clamp(level - 1, 0, static_cast<int>(pricesOptions.size()) - 1)];
}

// Counts upgrades, not the level reached: 3 adds the prices at levels 1, 2 and 3, which leads to
// level 4. Zero gives 0.
int ItemUpgradesPricesConfig::GetTotalUpgradeCost(int levels) const
{
    int total = 0;
    for (int level = 1; level <= levels; ++level)
        total += GetUpgradePrice(level);
    return total;
}

void ItemUpgradesPricesConfig::GetTotalUpgradeCostDebug(int levels) const
{
    Log::Message(fmt::format("totalCost: {0}", GetTotalUpgradeCost(levels)));
}

int ItemUpgradesPricesConfig::GetBlueprintRefundByRarity(ItemRarity rarity) const
{
    return blueprintRefundByRarity.at(static_cast<size_t>(rarity));
}

void ItemUpgradesPricesConfig::Validate() const
{
    // Going from level 1 to the highest takes one upgrade fewer than there are levels.
    Require(std::ssize(pricesOptions) >= ItemData::highestLevel - 1, "pricesOptions",
            "needs a price for every upgrade");
    Require(std::ranges::min(pricesOptions) > 0, "pricesOptions", "must all be above 0");
    Require(std::ranges::min(blueprintRefundByRarity) > 0, "blueprintRefundByRarity", "must all be above 0");
}

} // namespace sawline
