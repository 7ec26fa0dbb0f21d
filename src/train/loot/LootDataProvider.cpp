#include "train/loot/LootDataProvider.h"

#include "engine/assets/Assets.h"

namespace sawline {

namespace {

bool IsMet(UnLockableFeatureType requirement)
{
    return requirement == UnLockableFeatureType::None || FeaturesUnlocker::IsUnlocked(requirement);
}

} // namespace

bool LootData::IsAvailableInWorld() const
{
    return IsMet(InWorldRequiredFeatureType);
}

bool LootData::IsAvailableAsReward() const
{
    return IsMet(WinRequiredFeatureType);
}

void LootConfig::Validate() const
{
    for (const LootData& data : ParticlesDatas)
        Require(std::ranges::count(ParticlesDatas, data.Type, &LootData::Type) == 1, "ParticlesDatas",
                ToText(data.Type) + " is listed twice");
}

namespace LootDataProvider {

const LootData& GetData(LootType type)
{
    if (!HasData(type))
        throw std::logic_error("There is no loot data for " + ToText(type));
    return *std::ranges::find(GetAllBouncingParticlesData(), type, &LootData::Type);
}

bool HasData(LootType type)
{
    return std::ranges::count(GetAllBouncingParticlesData(), type, &LootData::Type) > 0;
}

const std::vector<LootData>& GetAllBouncingParticlesData()
{
    return Config<LootConfig>().ParticlesDatas;
}

} // namespace LootDataProvider

} // namespace sawline
