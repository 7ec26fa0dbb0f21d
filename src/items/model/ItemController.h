#pragma once

#include "engine/scene/Singleton.h"
#include "items/model/Item.h"
#include "items/model/ItemCreationSetup.h"
#include "items/model/ItemNames.h"

namespace sawline {

class EquipmentController;
class ItemFactory;

// The screens that show the items' cells, one at a time.
enum class TabType { ItemsTab, MergeTab, DismantleTab };

// Owns the player's items for the length of a level, and arranges their cells for the tab that is open.
class ItemController : public SceneSingleton<ItemController> {
public:
    Ref<SceneObject> itemPanelItemsContent;  // the inventory's grid, where new cells go
    Ref<SceneObject> mergePanelItemsContent; // where the cell of a merge's result goes
    Ref<EquipmentController> equipmentController;
    Ref<ItemFactory> itemFactory;

    // The saved items are made on the first frame. Until then the list is empty and must not be saved.
    bool IsInitialized = false;
    std::shared_ptr<Item> LastCreatedItem;
    TabType CurrentLayout = TabType::ItemsTab;

    Event<> OnInitializationCompleted;
    Event<> OnItemsCountChanged; // what is owned or what is worn
    Event<> OnMergeItemsChanged;

    // Taps on a cell, for the screen that answers them. The merge slots call back when they take the item.
    Event<Item&> OnItemInfoRequested;
    Event<Item&> OnDismantleIncluded;
    Event<Item&> OnDismantleExcluded;
    Event<Item&, const std::function<void()>&> OnMergeSlotRequested;
    Event<Item&> OnMergeSlotReleased;

    // In the order in which they were made, which is the order of the save.
    const ItemList& Items() const { return items; }

    // Gaining and losing items.
    Item& CreateLootboxItem(ItemType type, ItemRarity rarity);
    Item& CreateSpecialItem(ItemNames name, ItemRarity rarity);
    void AddCheatItemToItemsList(std::shared_ptr<Item> item);
    // If one of the merged items was worn, the result is put into the setup's slot.
    Item& CreateNewMergedItem(const ItemList& mergedItems, const ItemCreationSetup& setup, int itemID, int itemLevel,
                              int refundBlueprintsAmount);
    void DismantleItem(Item& item);

    // A forced item goes into the slot that its equip state names.
    void TryEquipItem(Item& item, bool forceEquip = false, bool playEquipAnimation = true);
    void TryUnequipItem(Item& item);

    // Ticking items.
    void AddToDismantableGroup(Item& item) const { OnDismantleIncluded.Raise(item); }
    void RemoveFromDismantableGroup(Item& item) const { OnDismantleExcluded.Raise(item); }
    void TryIncludeItemToMergeSlot(Item& item, const std::function<void()>& callback);
    void TryExcludeItemFromMergeSlot(Item& item) const { OnMergeSlotReleased.Raise(item); }

    // Moves all cells into that tab's grid and arranges them.
    void UpdateTabLayout(TabType tab, SceneObject& contentTransform);
    void RefreshInventoryPanelItems();
    void RefreshDismantlePanelItems();
    void RefreshMergePanelItems();
    // After an item has entered a merge slot: only its partners stay selectable, and none once the slots are full.
    void RefreshMergePanelItems(const Item& currentItem);
    void UpdateItemsMergeability(bool canMerge) const;

private:
    void OnFirstFrame() override { Initialize(); }

    void Initialize();
    Item& AddCreatedItem(std::shared_ptr<Item> item);
    void ShowOrder(ItemList order);
    void ShowByRareness(bool withEquipped);

    ItemList items;
    ItemList sortedItems; // at the front of the grid, in this order
};

} // namespace sawline
