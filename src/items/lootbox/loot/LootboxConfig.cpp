/*
 * Looks up what a lootbox may hold: the special item for a given drop count, the item lines in
 * order of chance, and the blueprint line. The lookups lean on the two Validate methods, which
 * reject the configs they could not answer properly.
 */
#include "items/lootbox/loot/LootboxConfig.h"

namespace sawline {

const SpecialItem* SpecialItemConfig::GetSpecialItem(int spawnedItemsCount) const
{
    const auto found = std::ranges::find(specialItems, spawnedItemsCount, &SpecialItem::dropIndex);
    return found == specialItems.end() ? nullptr : &*found;
}

void SpecialItemConfig::Validate() const
{
    // The lookup gives the first match, so with indexes 0, 1, 1 the third entry finds the second
    // one's address and fails.
    for (const SpecialItem& item : specialItems)
        Require(GetSpecialItem(item.dropIndex) == &item, "specialItems",
                "Some of the drop indexes coincide with each other");
}

std::vector<Lootbox::LootConfig> LootboxConfig::ItemLoot() const
{
    std::vector<Lootbox::LootConfig> lines;
    std::ranges::copy_if(LootConfigs, std::back_inserter(lines), &Lootbox::LootConfig::IsItem);
    std::ranges::stable_sort(lines, {}, &Lootbox::LootConfig::itemDropChance);
    return lines;
}

const Lootbox::LootConfig& LootboxConfig::BlueprintLoot() const
{
    // There is no check for a missing line: Validate has to have passed, or this dereferences the
    // end.
    return *std::ranges::find_if(LootConfigs, &Lootbox::LootConfig::IsBlueprint);
}

void LootboxConfig::Validate() const
{
    const auto blueprintLines = std::ranges::count_if(LootConfigs, &Lootbox::LootConfig::IsBlueprint);
    Require(blueprintLines <= 1, "LootConfigs", "Multiple blueprints are not supported!");
    // With exactly one blueprint line, a second line can only be an item.
    Require(blueprintLines == 1 && LootConfigs.size() > 1, "LootConfigs", "needs an item line and a blueprint line");
    Require(lootboxType != LootboxType::Small || claimCooldown < 24, "claimCooldown",
            "must be under 24 hours, since this countdown shows no days");
}

} // namespace sawline
