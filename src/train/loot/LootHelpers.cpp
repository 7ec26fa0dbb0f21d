/*
 * Turns loot tables into quantities per loot type. RollQuantity decides what each line gives, Roll
 * collects the results, and CalculateLoot repeats the whole roll while a caller's condition holds,
 * up to maxRolls times.
 */
#include "train/loot/LootHelpers.h"

#include "engine/math/Format.h"
#include "progression/levels/ResourceTypesTracker.h"

namespace sawline::LootHelpers {

namespace {

constexpr int maxRolls = 1000;

Loot Roll(std::span<const LootQuantityData> lootData, int progressionIndex)
{
    Loot loot;
    // A line that rolls 0 leaves no entry. A second line of the same type would overwrite the
    // first, not add to it, which is the case RequireOneLinePerType rejects.
    for (const LootQuantityData& line : lootData)
        if (const int quantity = line.RollQuantity(progressionIndex); quantity > 0)
            loot[line.LootType] = quantity;
    return loot;
}

} // namespace

Loot CalculateLoot(std::span<const LootQuantityData> lootData, int progressionIndex, const RerollCondition& predicate)
{
    Helpers::ResetRandomState();
    if (!predicate)
        return Roll(lootData, progressionIndex);

    Loot loot;
    // A condition that is false for empty loot ends this before the first roll.
    for (int rolls = 0; rolls < maxRolls && predicate(loot); ++rolls)
        loot = Roll(lootData, progressionIndex);
    return loot;
}

int GetResourceProgressionIndex(ResourceTypeID type)
{
    return ResourceTypesTracker::Instance->GetDestroyedResourcesAmountWith(type);
}

void RequireOneLinePerType(std::span<const LootQuantityData> lootData, std::string_view member)
{
    for (const LootQuantityData& line : lootData)
        Require(std::ranges::count(lootData, line.LootType, &LootQuantityData::LootType) == 1, member,
                "two lines give " + ToText(line.LootType));
}

} // namespace sawline::LootHelpers
