/*
 * Builds items together with their cells and hands them on, keeping no list of its own. The
 * creation paths all end in CreateItem, which pairs a catalog config with fresh ItemData and binds
 * a new cell to the item. New and merged items are returned for the caller to own, saved ones are
 * appended to the caller's list, and cheat items go straight to the ItemController. Restoring a
 * save also needs the equipment controller, reached through the ItemController, to know which
 * slots exist.
 */
#include "items/model/ItemFactory.h"

#include "items/blueprints/BlueprintView.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/equipment/EquipmentController.h"
#include "items/inventory/ItemView.h"
#include "items/model/ItemConfigCatalog.h"
#include "items/model/ItemController.h"
#include "persistence/wallet/BlueprintsConfigsContainer.h"

namespace sawline {

namespace {

// The view is stored in the item before Initialize gets the shared pointer, so item and cell
// already know each other when the cell is set up.
std::shared_ptr<Item> CreateItem(SceneObject& parent, const ItemConfig& config, ItemRarity rarity, int level = 1,
                                 int equipState = ItemData::notEquipped)
{
    auto item = std::make_shared<Item>(config, ItemData(rarity, level, equipState, config.itemID));
    item->itemView = Instantiate(BuildItemView, parent);
    item->itemView->Initialize(item);
    return item;
}

} // namespace

void ItemFactory::CreateSavedItem(SceneObject& parent, ItemList& itemsList,
                                  std::span<const ItemData> itemDataList) const
{
    for (const ItemData& data : itemDataList) {
        const ItemConfig* config = Config<ItemConfigCatalog>().GetItemConfigByID(data.ItemID);
        if (!config)
            continue;
        // A saved slot that the equipment lacks for this type becomes notEquipped, so the item
        // returns to the inventory instead of being forced into a slot that isn't there.
        const bool isWorn = itemController->equipmentController->HasSlot(config->itemType, data.EquipState);
        // The item joins the list before it is put on. The reference is to the item itself, not to
        // the list's entry.
        Item& item = *itemsList.emplace_back(CreateItem(parent, *config, data.ItemRarity, data.ItemLevel,
                                                        isWorn ? data.EquipState : ItemData::notEquipped));
        // Forced, because the slot must be the saved one, and without animation, because nothing
        // new was equipped.
        if (isWorn)
            itemController->TryEquipItem(item, true, false);
    }
}

std::shared_ptr<Item> ItemFactory::CreateNewLootboxItem(SceneObject& parent, ItemType type, ItemRarity rarity) const
{
    return CreateItem(parent, Config<ItemConfigCatalog>().GetRandomItemConfig(type), rarity);
}

std::shared_ptr<Item> ItemFactory::CreateSpecialItem(SceneObject& parent, ItemNames name, ItemRarity rarity) const
{
    return CreateItem(parent, Config<ItemConfigCatalog>().GetItemConfigByIndex(name), rarity);
}

std::shared_ptr<Item> ItemFactory::CreateNewMergedItem(SceneObject& parent, ItemRarity rarity, int itemID,
                                                       int itemLevel, int equipmentSlot) const
{
    // The itemID must be in the catalog, as a merge has no fallback kind. The item starts at level
    // 1, and SetItemLevel then raises it within the rarity's limit.
    auto item = CreateItem(parent, *Config<ItemConfigCatalog>().GetItemConfigByID(itemID), rarity, 1, equipmentSlot);
    item->SetItemLevel(itemLevel, true);
    return item;
}

void ItemFactory::CreateItemsCheat(SceneObject& parent, ItemNames name, ItemRarity rarity, int itemsCount,
                                   int itemLevel) const
{
    const ItemConfig& config = Config<ItemConfigCatalog>().GetItemConfigByIndex(name);
    // A count of 0 or less makes nothing.
    for (int i = 0; i < itemsCount; ++i)
        itemController->AddCheatItemToItemsList(CreateItem(parent, config, rarity, itemLevel));
}

void ItemFactory::CreateBlueprintsViews(SceneObject& blueprintsParent) const
{
    for (const BlueprintConfig& category : Config<BlueprintsConfigsContainer>().blueprintsConfigs)
        Instantiate(BuildBlueprintView, blueprintsParent).Initialize(category.Type, *BlueprintsStorage::Instance);
}

} // namespace sawline
