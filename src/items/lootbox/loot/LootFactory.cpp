/*
 * Draws the contents of a lootbox and grants them while drawing: items through the item
 * controller, blueprints straight into the storage. CreateLoot resets the state of the last box,
 * lets the subclass create the items, shuffles them and adds the blueprints after them. The
 * returned list is the factory's own and holds until the next call clears it.
 */
#include "items/lootbox/loot/LootFactory.h"

#include "core/helpers/RandomPicks.h"
#include "core/log/LogSystem.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/model/ItemController.h"
#include "items/model/ItemsInteractionTracker.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"

namespace sawline {

namespace {

constexpr int highestRoll = 100;

// The added one makes max a possible result too.
int RandomUpTo(int min, int max)
{
    return Random::Range(min, max + 1);
}

} // namespace

const std::vector<LootViewConfig>& LootFactory::CreateLoot(const LootboxConfig& lootbox)
{
    Helpers::ResetRandomState();
    LootViewConfigs.clear();
    specialItemType.reset();
    CurrentLootbox = &lootbox;
    ItemLoot = lootbox.ItemLoot();

    CreateItems();
    ShuffleItems();
    CreateBlueprints();
    return LootViewConfigs;
}

ItemRarity LootFactory::RarityOf(std::span<const Lootbox::LootConfig> itemLoot, int roll)
{
    // The chances are running limits in rising order. With 60, 90 and 95, a roll of 60 gives the
    // first rarity, 61 the second, and 98 is capped to 95 and gives the third; uncapped, the
    // search would run off the end. The list must not be empty.
    const int cappedRoll = std::min(roll, itemLoot.back().itemDropChance);
    return std::ranges::lower_bound(itemLoot, cappedRoll, {}, &Lootbox::LootConfig::itemDropChance)->itemRarity;
}

void LootFactory::CreateRandomItem(std::optional<ItemType> type)
{
    const ItemRarity rarity = RarityOf(ItemLoot, RandomUpTo(0, highestRoll));
    if (!type)
        type = Config<BlueprintsConfigsContainer>().GetRandomCategoryType();
    AddItem(ItemController::Instance->CreateLootboxItem(*type, rarity));
}

void LootFactory::CreateSpecialItem(const SpecialItem& special)
{
    specialItemType = special.itemType;
    AddItem(ItemController::Instance->CreateSpecialItem(special.itemName, special.itemRarity));
}

void LootFactory::AddItem(Item& item)
{
    LootViewConfigs.push_back({.itemType = item.ItemType(), .Item = item.shared_from_this()});
}

void LootFactory::ShuffleItems()
{
    // Swaps each place, from the last down, with a random one up to and including itself.
    // Blueprints aren't in the list yet, so they stay behind the items.
    for (int last = static_cast<int>(LootViewConfigs.size()) - 1; last > 0; --last)
        std::swap(LootViewConfigs[last], LootViewConfigs[RandomUpTo(0, last)]);
}

void LootFactory::CreateBlueprints()
{
    const Lootbox::LootConfig& blueprintLoot = CurrentLootbox->BlueprintLoot();
    const int total = RandomUpTo(blueprintLoot.blueprintsCountMin, blueprintLoot.blueprintsCountMax);
    const int groups = RandomUpTo(blueprintLoot.blueprintGroupsCountMin, blueprintLoot.blueprintGroupsCountMax);
    LogSystem::Log(fmt::format("Blueprints: {}", total), LogCategory::ItemSystem);

    const auto& categories = Config<BlueprintsConfigsContainer>();
    for (int group = 0; group < groups; ++group) {
        // The exchange empties the special item's type, so just the first group follows it.
        const std::optional<ItemType> wanted = std::exchange(specialItemType, std::nullopt);
        const ItemType type = wanted ? categories.GetCategoryType(*wanted) : categories.GetRandomCategoryType();
        // The remainder is spread over the first groups: 11 blueprints in 3 groups give 4, 4 and
        // 3. With no groups the loop, and so the division, is skipped.
        AddBlueprints(type, total / groups + (group < total % groups ? 1 : 0));
    }
}

void LootFactory::AddBlueprints(ItemType type, int amount)
{
    BlueprintsStorage::Instance->IncreaseBlueprintsCount(type, amount);
    const auto listed = std::ranges::find_if(LootViewConfigs, [&](const LootViewConfig& entry) {
        return entry.lootType == Lootbox::LootType::Blueprint && entry.itemType == type;
    });
    // A type drawn twice shares one entry: 4 and then 3 of it are listed as 7.
    if (listed != LootViewConfigs.end())
        listed->lootAmount += amount;
    else
        LootViewConfigs.push_back({.lootType = Lootbox::LootType::Blueprint, .itemType = type, .lootAmount = amount});
}

void SingleItemLootFactory::CreateItems()
{
    const SpecialItemConfig& specials = CurrentLootbox->specialItemConfig;
    const int spawnedItemsCount = ItemsInteractionTracker::SpecialItemsCount();
    // A special item goes before the tutorial's fixed type. The count is raised after the lookup,
    // as it also selects which special comes next.
    if (CurrentLootbox->lootboxType == LootboxType::Small && specials.CanSpawnSpecialItem(spawnedItemsCount)) {
        CreateSpecialItem(*specials.GetSpecialItem(spawnedItemsCount));
        ItemsInteractionTracker::IncreaseSpecialItemsCount();
    } else if (CurrentLootbox->isTutorialItemChest) {
        CreateRandomItem(ItemLoot.front().itemType);
    } else {
        CreateRandomItem();
    }
}

void MultipleItemLootFactory::CreateItems()
{
    for (int i = 0; i < itemsCount; ++i)
        CreateRandomItem();
}

} // namespace sawline
