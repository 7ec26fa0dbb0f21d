#pragma once

#include "engine/assets/Assets.h"
#include "engine/canvas/Sprite.h"
#include "persistence/wallet/ItemRarity.h"
#include "progression/stats/StatType.h"

namespace sawline {

// The bonus of an item of one rarity: at level 1, and what each further level adds.
struct StatSetup {
    float startStatAmount = 0;
    float statUpgradeAmount = 0;
};
BOOST_DESCRIBE_STRUCT(StatSetup, (), (startStatAmount, statUpgradeAmount))

// How much of one stat an item gives, and how the stat is shown.
struct StatsConfig {
    float GetStat(ItemRarity rarity, int level) const;

    StatType statType = StatType::None;
    std::string statDescription;
    Sprite statSprite;
    ByRarity<StatSetup> statSetups;
};
BOOST_DESCRIBE_STRUCT(StatsConfig, (), (statType, statDescription, statSprite, statSetups))

// The stats that items can have, in the order in which they are shown.
struct StatsConfigsContainer {
    static constexpr auto file = "config/progression/StatsConfigsContainer.json";

    bool HasConfig(StatType statType) const;
    // Throws for a stat that has none.
    const StatsConfig& GetConfig(StatType statType) const;

    void Validate() const;

    std::vector<StatsConfig> statsConfigs;
};
BOOST_DESCRIBE_STRUCT(StatsConfigsContainer, (), (statsConfigs))

// Other data files give a stat's configuration by its kind, such as "Damage".
void ReadJson(const JsonReader& reader, const StatsConfig*& result);

} // namespace sawline
