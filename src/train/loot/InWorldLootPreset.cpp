/*
 * Loads a box's loot table by name and hands out its lines adjusted to the progress of a resource
 * type. Validation rejects lines and tables that the roll could not use.
 */
#include "train/loot/InWorldLootPreset.h"

#include "engine/assets/Assets.h"

namespace sawline {

void InWorldLootData::UpdateProgressiveValues(int usage)
{
    // Other lines keep the multiplier they were configured with.
    if (IsProgressiveAdaptive())
        CostMultiplier = AtProgression(CostMultipliersProgression, usage);
}

void InWorldLootData::Validate()
{
    LootQuantityData::Validate();
    Require(LootType != LootType::Key, "LootType", "keys are not found in the world");
    // UpdateProgressiveValues picks the multiplier from this list, so it must not be empty.
    Require(!IsProgressiveAdaptive() || !CostMultipliersProgression.empty(), "CostMultipliersProgression",
            "a progressive multiplier needs at least one");
}

const InWorldLootPreset& InWorldLootPreset::Load(std::string_view name)
{
    return Assets::Shared<InWorldLootPreset>(fmt::format("config/loot/{}.json", name));
}

std::vector<InWorldLootData> InWorldLootPreset::GetLootData(ResourceTypeID type) const
{
    // Works on a copy, because the loaded preset is shared and has to keep its configured values
    // for the next box.
    std::vector<InWorldLootData> lines = lootDatas;
    for (InWorldLootData& line : lines)
        line.UpdateProgressiveValues(LootHelpers::GetResourceProgressionIndex(type));
    return lines;
}

void InWorldLootPreset::Validate() const
{
    LootHelpers::RequireOneLinePerType(std::vector<LootQuantityData>(lootDatas.begin(), lootDatas.end()), "lootDatas");
}

} // namespace sawline
