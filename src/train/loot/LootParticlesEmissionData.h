#pragma once

#include "engine/math/Rotation.h"
#include "persistence/wallet/ItemType.h"
#include "train/loot/LootHelpers.h"
#include "train/loot/LootParticlePreset.h"

namespace sawline {

struct BlueprintLoot {
    ItemType type = ItemType::Outfit;
    int amount = 0;

    bool operator==(const BlueprintLoot&) const = default;
};

// Says what each blueprint particle of a drop carries.
class ILootProvider {
public:
    virtual BlueprintLoot GetNextLoot() = 0;

protected:
    ~ILootProvider() = default;
};

// A request for loot particles.
struct LootParticlesEmissionData {
    LootParticlePresetType presetType = LootParticlePresetType::ResourceTile;
    Quat orientation; // of the source
    Vec3 startPosition;
    Loot particlesAmount;
    OrderedMap<LootType, double> currencyAmount; // what each particle credits; those of other types are decoration
    ILootProvider* lootProvider = nullptr;       // asked during the emission only
};

} // namespace sawline
