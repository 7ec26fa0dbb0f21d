#pragma once

#include "engine/scene/Singleton.h"
#include "items/model/Item.h"

namespace sawline {

// The slots of one type of item. A slot's position is the equip state of the item in it.
struct EquipmentSlotsGroup {
    int SlotsCount() const { return static_cast<int>(equipmentSlots.size()); }

    sawline::ItemType ItemType = ItemType::Outfit;
    std::vector<Ref<ItemEquipmentSlot>> equipmentSlots;
};

// Puts items into slots and takes them out. Where a type has several slots, the player picks one.
class EquipmentController : public SceneSingleton<EquipmentController> {
public:
    std::vector<EquipmentSlotsGroup> equipmentSlotsGroups;
    Ref<SceneObject> itemPanelParent; // the grid that a cell returns to
    Ref<SceneObject> blockPanel;      // covers all but the slots while one is being chosen

    // An item has gone into a slot, with or without a show, or is about to leave its slot.
    Event<const Item&, bool> OnItemEquipped;
    Event<const Item&> OnItemUnequipping;

    // Whether a worn item's upgrade can be paid. The event comes with every scan, changed or not.
    bool HasUpgradableItems = false;
    Event<bool> OnUpgradableItemsCountChanged;
    void UpdateUpgradableItemsCount();

    // For the ItemController, which keeps the grid in step.
    void TryPutItemInSlot(Item& item, bool forceEquip, bool playEquipAnimation = true);
    void TryRemoveEquippedItem(const Item& item) const;

    // The choice of a slot, which only a click on one ends.
    bool InClickAwait() const { return itemAwaitingForSlot != nullptr; }
    std::optional<ItemType> AwaitingItemType() const;
    void PutItemInSelectedSlot(ItemEquipmentSlot& slot);

    // Logs an error and gives null for a type that has none.
    const EquipmentSlotsGroup* GetSlotGroup(ItemType type) const;
    bool HasSlot(ItemType type, int index) const;
    // In the order of the groups and their slots.
    ItemList GetEquippedItems() const;

private:
    void PutItemInSlot(Item& item, ItemEquipmentSlot& slot, bool playEquipAnimation) const;
    void RemoveItemFromSlot(ItemEquipmentSlot& slot) const;
    void SetActiveEquipMask(ItemType type, bool isActive) const;

    std::shared_ptr<Item> itemAwaitingForSlot;
};

} // namespace sawline
