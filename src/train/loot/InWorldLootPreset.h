#pragma once

#include "train/loot/LootHelpers.h"

namespace sawline {

// A line of a box's table. Gold is adaptive: it is worth a multiple of the tiles around the box.
struct InWorldLootData : LootQuantityData {
    bool IsCostMultiplierProgressive = false;
    float CostMultiplier = 0;
    std::vector<float> CostMultipliersProgression;

    bool IsAdaptive() const { return LootType == LootType::Gold; }
    bool IsProgressiveAdaptive() const { return IsAdaptive() && IsCostMultiplierProgressive; }
    void UpdateProgressiveValues(int usage);

    void Validate();
};
BOOST_DESCRIBE_STRUCT(InWorldLootData, (LootQuantityData),
                      (IsCostMultiplierProgressive, CostMultiplier, CostMultipliersProgression))

// What a kind of box holds: a file in data/config/loot.
struct InWorldLootPreset {
    static const InWorldLootPreset& Load(std::string_view name);

    std::vector<InWorldLootData> lootDatas;

    // The lines as they stand after as many tiles of that kind have been destroyed.
    std::vector<InWorldLootData> GetLootData(ResourceTypeID type) const;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(InWorldLootPreset, (), (lootDatas))

} // namespace sawline
