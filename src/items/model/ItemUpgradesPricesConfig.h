#pragma once

#include "engine/assets/Assets.h"
#include "persistence/wallet/ItemRarity.h"

namespace sawline {

// What upgrading an item costs and what dismantling one returns, in blueprints of its type.
struct ItemUpgradesPricesConfig {
    static constexpr auto file = "config/items/ItemUpgradesPricesConfig.json";

    // From that level to the next. Levels beyond the table cost its last price.
    int GetUpgradePrice(int level) const;
    // Of the first so many upgrades.
    int GetTotalUpgradeCost(int levels) const;
    void GetTotalUpgradeCostDebug(int levels) const;
    int GetBlueprintRefundByRarity(ItemRarity rarity) const;

    void Validate() const;

    std::vector<int> pricesOptions;
    ByRarity<int> blueprintRefundByRarity{}; // on top of the upgrades that were paid
};
BOOST_DESCRIBE_STRUCT(ItemUpgradesPricesConfig, (), (pricesOptions, blueprintRefundByRarity))

} // namespace sawline
