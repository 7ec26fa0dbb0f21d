#pragma once

#include "core/audio/SfxTypeID.h"
#include "engine/canvas/Sprite.h"
#include "engine/math/Gradient.h"
#include "progression/features/FeaturesUnlocker.h"
#include "train/loot/LootType.h"

namespace sawline {

// How a piece of loot looks and sounds while it bounces and flies.
struct LootParticleLook {
    std::string model;
    Color trailColor;
    std::optional<SfxTypeID> sfxType; // at its first touch of the ground
};
BOOST_DESCRIBE_STRUCT(LootParticleLook, (), (model, trailColor, sfxType))

// How one type of loot is shown, and what the player must have unlocked to find it in the world or to win it.
struct LootData {
    LootType Type = LootType::Gold;
    Sprite Icon;
    std::optional<LootParticleLook> ParticlePrefab;
    UnLockableFeatureType InWorldRequiredFeatureType = UnLockableFeatureType::None;
    UnLockableFeatureType WinRequiredFeatureType = UnLockableFeatureType::None;

    bool HasPrefab() const { return ParticlePrefab.has_value(); }
    bool IsAvailableInWorld() const;
    bool IsAvailableAsReward() const;
};
BOOST_DESCRIBE_STRUCT(LootData, (), (Type, Icon, ParticlePrefab, InWorldRequiredFeatureType, WinRequiredFeatureType))

struct LootConfig {
    static constexpr auto file = "config/train/LootConfig.json";

    std::vector<LootData> ParticlesDatas;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(LootConfig, (), (ParticlesDatas))

namespace LootDataProvider {

// Throws for a type that has none.
const LootData& GetData(LootType type);
bool HasData(LootType type);
const std::vector<LootData>& GetAllBouncingParticlesData();

} // namespace LootDataProvider

} // namespace sawline
