#pragma once

#include "engine/assets/Assets.h"
#include "items/model/ItemNames.h"
#include "persistence/wallet/ItemRarity.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

// The names are part of stored keys and of the analytics' texts.
enum class LootboxType { Small, Big, Bigx10, Tutorial };
BOOST_DESCRIBE_ENUM(LootboxType, Small, Big, Bigx10, Tutorial)

namespace Lootbox {

enum class LootType { Item, Blueprint };
BOOST_DESCRIBE_ENUM(LootType, Item, Blueprint)

// One line of a lootbox's contents: a rarity with its chance, or the blueprints.
struct LootConfig {
    bool IsItem() const { return lootType == LootType::Item; }
    bool IsBlueprint() const { return lootType == LootType::Blueprint; }

    LootType lootType = LootType::Item;

    ItemRarity itemRarity = ItemRarity::Common;
    ItemType itemType = ItemType::Outfit; // only a tutorial's box reads it
    int itemDropChance = 0;               // cumulative: the highest roll of 0 to 100 that still gives this line

    // Both ends are included.
    int blueprintsCountMin = 0;
    int blueprintsCountMax = 0;
    int blueprintGroupsCountMin = 0;
    int blueprintGroupsCountMax = 0;
};
BOOST_DESCRIBE_STRUCT(LootConfig, (),
                      (lootType, itemRarity, itemType, itemDropChance, blueprintsCountMin, blueprintsCountMax,
                       blueprintGroupsCountMin, blueprintGroupsCountMax))

} // namespace Lootbox

struct SpecialItem {
    ItemNames itemName = ItemNames::Saw;
    ItemRarity itemRarity = ItemRarity::Common;
    ItemType itemType = ItemType::Saw; // of the first blueprints that come with it
    int dropIndex = 0;
};
BOOST_DESCRIBE_STRUCT(SpecialItem, (), (itemName, itemRarity, itemType, dropIndex))

// What a new player's first small boxes hold. The series ends at the first index that is missing.
struct SpecialItemConfig {
    bool CanSpawnSpecialItem(int spawnedItemsCount) const { return GetSpecialItem(spawnedItemsCount) != nullptr; }
    const SpecialItem* GetSpecialItem(int spawnedItemsCount) const;

    void Validate() const;

    std::vector<SpecialItem> specialItems;
};
BOOST_DESCRIBE_STRUCT(SpecialItemConfig, (), (specialItems))

// One lootbox on offer: what it costs and what it may hold.
struct LootboxConfig {
    // It can be claimed for free now and then.
    bool IsDailyChest() const { return !isMultipleItemsChest && !isTutorialItemChest; }
    // By rising chance; equal ones keep their order.
    std::vector<Lootbox::LootConfig> ItemLoot() const;
    const Lootbox::LootConfig& BlueprintLoot() const;

    void Validate() const;

    LootboxType lootboxType = LootboxType::Small;
    std::string title;
    int lootboxPrice = 0;    // gems, or keys for a tutorial's box
    float claimCooldown = 0; // hours
    bool isUnlockedByKey = false;
    bool isMultipleItemsChest = false;
    bool isTutorialItemChest = false; // its item has the type of the line with the lowest chance
    SpecialItemConfig specialItemConfig;
    std::vector<Lootbox::LootConfig> LootConfigs;
};
BOOST_DESCRIBE_STRUCT(LootboxConfig, (),
                      (lootboxType, title, lootboxPrice, claimCooldown, isUnlockedByKey, isMultipleItemsChest,
                       isTutorialItemChest, specialItemConfig, LootConfigs))

// The lootboxes of the shop.
struct LootboxesConfig {
    static constexpr auto file = "config/items/LootboxesConfig.json";

    LootboxConfig small;
    LootboxConfig big;
    LootboxConfig tenfold;
};
BOOST_DESCRIBE_STRUCT(LootboxesConfig, (), (small, big, tenfold))

} // namespace sawline
