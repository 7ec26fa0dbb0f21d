#pragma once

#include "items/lootbox/loot/LootboxConfig.h"

namespace sawline {

class Item;

// One card of an opening: an item, or so many blueprints of one type.
struct LootViewConfig {
    Lootbox::LootType lootType = Lootbox::LootType::Item;
    ItemType itemType = ItemType::Outfit;
    int lootAmount = 1;
    std::shared_ptr<sawline::Item> Item; // null for blueprints
};

// Decides what a lootbox holds, and gives it to the player at once.
class LootFactory {
public:
    virtual ~LootFactory() = default;

    // The items in random order, then one entry for each type of blueprint. Valid until the next call.
    const std::vector<LootViewConfig>& CreateLoot(const LootboxConfig& lootbox);

    // The rarity that a roll of 0 to 100 gives. The top line also takes the rolls above its own chance.
    static ItemRarity RarityOf(std::span<const Lootbox::LootConfig> itemLoot, int roll);

protected:
    virtual void CreateItems() = 0;

    void CreateRandomItem(std::optional<ItemType> type = {});
    void CreateSpecialItem(const SpecialItem& special);

    const LootboxConfig* CurrentLootbox = nullptr;
    std::vector<Lootbox::LootConfig> ItemLoot;

private:
    void AddItem(Item& item);
    void ShuffleItems();
    void CreateBlueprints();
    void AddBlueprints(ItemType type, int amount);

    std::vector<LootViewConfig> LootViewConfigs;
    std::optional<ItemType> specialItemType; // while this opening's special item waits for its blueprints
};

class SingleItemLootFactory : public LootFactory {
    void CreateItems() override;
};

class MultipleItemLootFactory : public LootFactory {
public:
    static constexpr int itemsCount = 10;

private:
    void CreateItems() override;
};

} // namespace sawline
