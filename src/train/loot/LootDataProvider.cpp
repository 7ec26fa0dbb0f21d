/*
 * Answers what a loot type looks like and whether it is available, from the list in LootConfig.
 * Validation demands exactly one entry per type, which is what lets GetData return the first
 * match.
 */
#include "train/loot/LootDataProvider.h"

#include "engine/assets/Assets.h"

namespace sawline {

namespace {

// None means no requirement, so the unlocker is not asked.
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

// Every type is listed once: loot of a type without its data could neither fly nor be shown.
void LootConfig::Validate() const
{
    // Walks the described enumerators, so a newly described LootType fails validation until it is
    // listed. A count of 0 reports it as missing, and anything above 1 as listed twice.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<LootType>>([&](auto member) {
        const auto count = std::ranges::count(ParticlesDatas, member.value, &LootData::Type);
        Require(count == 1, "ParticlesDatas", std::string(member.name) + (count ? " is listed twice" : " is missing"));
    });
}

namespace LootDataProvider {

const LootData& GetData(LootType type)
{
    // Checked first, since find would return the end of the list for an unlisted type, and that
    // must not be dereferenced.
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
