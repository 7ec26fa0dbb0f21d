/*
 * Keeps the list of the player's items and arranges their cells for the inventory, merge and
 * dismantle tabs. Creating, merging and dismantling change items, while sortedItems is the order
 * last shown: ShowOrder replaces it, and the refreshes walk it to update the cells. CurrentLayout
 * tells which tab that order is for, so that unequipping does not lay out the inventory over
 * another tab.
 */
#include "items/model/ItemController.h"

#include "items/equipment/EquipmentController.h"
#include "items/inventory/ItemView.h"
#include "items/model/ItemFactory.h"
#include "items/model/ItemOrders.h"
#include "persistence/wallet/Inventory.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

void ItemController::Initialize()
{
    itemFactory->CreateSavedItem(*itemPanelItemsContent, items, Inventory::Shared().itemsDataWrapper.itemsData);
    OnInitializationCompleted.Raise();
    IsInitialized = true;
    RefreshInventoryPanelItems();
}

Item& ItemController::CreateLootboxItem(ItemType type, ItemRarity rarity)
{
    return AddCreatedItem(itemFactory->CreateNewLootboxItem(*itemPanelItemsContent, type, rarity));
}

Item& ItemController::CreateSpecialItem(ItemNames name, ItemRarity rarity)
{
    return AddCreatedItem(itemFactory->CreateSpecialItem(*itemPanelItemsContent, name, rarity));
}

Item& ItemController::AddCreatedItem(std::shared_ptr<Item> item)
{
    // The list keeps its own share of the item, so the reference returned stays good after the
    // parameter is gone.
    LastCreatedItem = items.emplace_back(item);
    OnItemsCountChanged.Raise();
    return *item;
}

void ItemController::AddCheatItemToItemsList(std::shared_ptr<Item> item)
{
    items.push_back(std::move(item));
    OnItemsCountChanged.Raise();
}

Item& ItemController::CreateNewMergedItem(const ItemList& mergedItems, const ItemCreationSetup& setup, int itemID,
                                          int itemLevel, int refundBlueprintsAmount)
{
    // Taken out before the unequipping below, whose refresh goes through items and would switch
    // their cells on again. The caller's list keeps them alive meanwhile.
    for (const auto& merged : mergedItems)
        std::erase(items, merged);

    bool wasWorn = false;
    for (const auto& merged : mergedItems) {
        if (merged->IsEquipped()) {
            wasWorn = true;
            TryUnequipItem(*merged);
        }
        merged->SetActiveItemView(false);
    }

    // If one of the inputs was worn, the result is created as worn in the slot from the setup, and
    // the forced equip below then puts it there.
    LastCreatedItem = itemFactory->CreateNewMergedItem(*mergePanelItemsContent, setup.ItemRarity, itemID, itemLevel,
                                                       wasWorn ? setup.EquipSlotIndex : ItemData::notEquipped);
    Item& result = *items.emplace_back(LastCreatedItem);
    if (result.IsEquipped())
        TryEquipItem(result, true);
    AnalyticsHandler::ReportItemsMerge(result.ItemName(), ToText(result.ItemRarity()), ToText(result.ItemType()),
                                       std::to_string(refundBlueprintsAmount));
    return result;
}

void ItemController::DismantleItem(Item& item)
{
    if (item.IsEquipped())
        TryUnequipItem(item);
    // Hidden after the unequipping, since the refresh that this can bring would show the cell
    // again.
    item.DismantleItem();
    std::erase(items, item.shared_from_this());
    OnItemsCountChanged.Raise();
}

void ItemController::TryEquipItem(Item& item, bool forceEquip, bool playEquipAnimation)
{
    equipmentController->TryPutItemInSlot(item, forceEquip, playEquipAnimation);
    OnItemsCountChanged.Raise();
    RefreshInventoryPanelItems();
}

void ItemController::TryUnequipItem(Item& item)
{
    equipmentController->TryRemoveEquippedItem(item);
    OnItemsCountChanged.Raise();
    if (CurrentLayout == TabType::ItemsTab)
        RefreshInventoryPanelItems();
}

void ItemController::TryIncludeItemToMergeSlot(Item& item, const std::function<void()>& callback)
{
    OnMergeSlotRequested.Raise(item, callback);
    // The refresh counts the ticked items, so it has to follow the request, whose listener is
    // handed the callback that ticks this one.
    RefreshMergePanelItems(item);
}

void ItemController::UpdateTabLayout(TabType tab, SceneObject& contentTransform)
{
    CurrentLayout = tab;
    for (const auto& item : items) {
        // The cells move to the tab's parent before the refresh below, because a sibling index
        // counts within the parent.
        item->itemView->Object().SetParent(contentTransform, Keep::LocalPlacement);
        item->itemView->GetTransform().SetLocalScale(1);
    }

    switch (tab) {
    case TabType::ItemsTab:
        RefreshInventoryPanelItems();
        OnItemsCountChanged.Raise();
        break;
    case TabType::MergeTab:
        RefreshMergePanelItems();
        break;
    case TabType::DismantleTab:
        RefreshDismantlePanelItems();
        break;
    }
}

void ItemController::RefreshInventoryPanelItems()
{
    ShowByRareness(false);
}

void ItemController::RefreshDismantlePanelItems()
{
    ShowByRareness(true);
}

void ItemController::RefreshMergePanelItems()
{
    // Items that can be merged come first and the others are appended behind them, so both kinds
    // end up in the one order that is shown.
    ItemList order = SortMergeableItems(items);
    for (const auto& item : order)
        item->itemView->RefreshItemMergeView(true);
    for (const auto& item : SortNonMergeableItems(items)) {
        item->itemView->RefreshItemMergeView(false);
        order.push_back(item);
    }

    ShowOrder(std::move(order));
    for (const auto& item : sortedItems)
        item->SetActiveItemView(item->ItemRarity() != ItemRarity::Legendary, true);
    OnMergeItemsChanged.Raise();
}

void ItemController::RefreshMergePanelItems(const Item& currentItem)
{
    // With enough items ticked for a merge, the order stays as it is and the unticked cells are
    // just locked.
    if (std::ranges::count(items, true, &Item::IsSelected) >= itemsPerMerge) {
        UpdateItemsMergeability(false);
        return;
    }

    // This loop still walks the old order, and the one below walks the new one. Clearing first
    // leaves a cell that drops out of the order marked as not mergeable.
    for (const auto& item : sortedItems)
        item->itemView->RefreshItemMergeability(false);
    ShowOrder(SortItemByMergeability(items, currentItem));
    for (const auto& partner : sortedItems)
        partner->itemView->RefreshItemMergeability(true);
    OnMergeItemsChanged.Raise();
}

void ItemController::UpdateItemsMergeability(bool canMerge) const
{
    for (const auto& item : sortedItems)
        if (!item->IsSelected)
            item->itemView->RefreshItemMergeability(canMerge);
}

void ItemController::ShowOrder(ItemList order)
{
    sortedItems = std::move(order);
    int position = 0;
    for (const auto& item : sortedItems)
        item->itemView->Object().SetSiblingIndex(position++);
}

void ItemController::ShowByRareness(bool withEquipped)
{
    ShowOrder(SortItemsByRareness(items));
    for (const auto& item : sortedItems) {
        // Worn items show in the dismantle tab, which passes true, and are hidden in the
        // inventory.
        item->SetActiveItemView(true, withEquipped);
        item->itemView->RefreshItemGeneralView();
    }
}

} // namespace sawline
