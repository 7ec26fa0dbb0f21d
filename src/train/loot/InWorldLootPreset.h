#pragma once

#include "engine/math/OrderedSet.h"
#include "train/loot/LootHelpers.h"

namespace sawline {

// A line of a box's table. The kinds that are adaptive, gold unless the line says otherwise, are worth a multiple of
// the tiles around the box; each particle of the others is worth one.
struct InWorldLootData : LootQuantityData {
    bool IsCostMultiplierProgressive = false;
    float CostMultiplier = 0;
    std::vector<float> CostMultipliersProgression;
    OrderedSet<sawline::LootType> AdaptiveParticleTypes{LootType::Gold};

    bool IsAdaptive() const { return AdaptiveParticleTypes.contains(LootType); }
    bool IsProgressiveAdaptive() const { return IsAdaptive() && IsCostMultiplierProgressive; }
    void UpdateProgressiveValues(int usage);

    void Validate();
};
BOOST_DESCRIBE_STRUCT(InWorldLootData, (LootQuantityData),
                      (IsCostMultiplierProgressive, CostMultiplier, CostMultipliersProgression, AdaptiveParticleTypes))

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
