/*
 * Moves items between the inventory and the equipment slots. A request with a single possible slot
 * is carried out at once. With several, the item waits under a mask until PutItemInSelectedSlot is
 * called with the chosen slot. Both ways end in PutItemInSlot, which first sends back whatever the
 * slot holds. The item, its view and the slot are changed together there and in
 * RemoveItemFromSlot, so other code should go through these methods.
 */
#include "items/equipment/EquipmentController.h"

#include "core/audio/AudioService.h"
#include "engine/platform/Log.h"
#include "items/equipment/ItemEquipmentSlot.h"
#include "items/inventory/ItemView.h"
#include "items/model/ItemController.h"
#include "items/model/ItemsInteractionTracker.h"

#include <fmt/core.h>

namespace sawline {

void EquipmentController::UpdateUpgradableItemsCount()
{
    HasUpgradableItems = std::ranges::any_of(GetEquippedItems(), &Item::IsUpgradable);
    OnUpgradableItemsCountChanged.Raise(HasUpgradableItems);
}

void EquipmentController::TryPutItemInSlot(Item& item, bool forceEquip, bool playEquipAnimation)
{
    const EquipmentSlotsGroup* group = GetSlotGroup(item.ItemType());
    if (!group)
        return;

    if (forceEquip) {
        // A forced item goes to the slot its own EquipState names, counted from zero: a state of 1
        // means the second slot. It makes no sound, and a state beyond the group's slots throws.
        PutItemInSlot(item, *group->equipmentSlots.at(item.itemData.EquipState), playEquipAnimation);
    } else if (group->SlotsCount() > 1) {
        SetActiveEquipMask(item.ItemType(), true);
        // The shared pointer keeps the item alive until a slot is chosen. The wish for an
        // animation is not kept, and the chosen slot always plays it.
        itemAwaitingForSlot = item.shared_from_this();
    } else {
        AudioService::Instance->PlaySfx(SfxTypeID::EquipItem);
        PutItemInSlot(item, *group->equipmentSlots.front(), playEquipAnimation);
    }
}

void EquipmentController::TryRemoveEquippedItem(const Item& item) const
{
    // An item without a slot is not worn, and the call does nothing.
    if (item.EquipmentSlot)
        RemoveItemFromSlot(*item.EquipmentSlot);
}

std::optional<ItemType> EquipmentController::AwaitingItemType() const
{
    return InClickAwait() ? std::optional(itemAwaitingForSlot->ItemType()) : std::nullopt;
}

void EquipmentController::PutItemInSelectedSlot(ItemEquipmentSlot& slot)
{
    // Needs an item to be waiting, as it is used without a check. The wait ends before anything
    // else happens, so listeners called further down no longer find an item waiting.
    const std::shared_ptr<Item> item = std::exchange(itemAwaitingForSlot, nullptr);
    AudioService::Instance->PlaySfx(SfxTypeID::EquipItem);
    SetActiveEquipMask(item->ItemType(), false);
    PutItemInSlot(*item, slot, true);
    // The choice comes after TryPutItemInSlot has returned, so the inventory is brought up to date
    // from here.
    ItemController::Instance->OnItemsCountChanged.Raise();
    ItemController::Instance->RefreshInventoryPanelItems();
}

const EquipmentSlotsGroup* EquipmentController::GetSlotGroup(ItemType type) const
{
    const auto found = std::ranges::find(equipmentSlotsGroups, type, &EquipmentSlotsGroup::ItemType);
    if (found != equipmentSlotsGroups.end())
        return &*found;
    Log::Error(fmt::format("[EquipmentController]: Doesnt have slot with type {0}!", ToText(type)));
    return nullptr;
}

bool EquipmentController::HasSlot(ItemType type, int index) const
{
    const EquipmentSlotsGroup* group = GetSlotGroup(type);
    // With two slots the indices 0 and 1 pass and 2 does not. A type without a group gives false
    // and leaves an error in the log.
    return group && index < group->SlotsCount();
}

ItemList EquipmentController::GetEquippedItems() const
{
    ItemList worn;
    for (const EquipmentSlotsGroup& group : equipmentSlotsGroups)
        for (const Ref<ItemEquipmentSlot>& slot : group.equipmentSlots)
            if (slot->IsBusy())
                worn.push_back(slot->EquippedItem);
    return worn;
}

void EquipmentController::PutItemInSlot(Item& item, ItemEquipmentSlot& slot, bool playEquipAnimation) const
{
    // The old item must leave first, while the slot still refers to it. Its view returns to the
    // inventory on the way.
    if (slot.IsBusy())
        RemoveItemFromSlot(slot);

    slot.AddItem(item, playEquipAnimation);
    item.HandleItemEquip(slot.slotIndex);
    item.itemView->RefreshEquipStatus();
    item.SetActiveItemView(false);
    ItemsInteractionTracker::TrackItemEquip();
    // Raised last, so listeners find the item already worn and its view up to date.
    OnItemEquipped.Raise(item, playEquipAnimation);
}

void EquipmentController::RemoveItemFromSlot(ItemEquipmentSlot& slot) const
{
    Item& item = *slot.EquippedItem;
    // Raised before any change, so listeners still find the item in its slot.
    OnItemUnequipping.Raise(item);
    item.itemView->Object().SetParent(*itemPanelParent, Keep::LocalPlacement);
    item.HandleItemUnequip();
    item.itemView->RefreshItemGeneralView();
    item.itemView->RefreshEquipStatus();
    item.SetActiveItemView(true);
    // The slot lets go last, because the item used above is only a reference reached through the
    // slot's pointer.
    slot.RemoveItem();
}

// Switches the choosing mode on or off. While an Outfit waits, the Outfit slots show their
// selection arrows and the others are shaded. Upgrade arrows are hidden on all slots until the
// mode ends.
void EquipmentController::SetActiveEquipMask(ItemType type, bool isActive) const
{
    blockPanel->SetActive(isActive);
    for (const EquipmentSlotsGroup& group : equipmentSlotsGroups) {
        for (const Ref<ItemEquipmentSlot>& slot : group.equipmentSlots) {
            slot->SetUpgradeArrowStatus(!isActive);
            if (group.ItemType == type)
                slot->SetActiveSelectSlotArrow(isActive);
            else
                slot->SetActiveShadowMask(isActive);
        }
    }
}

} // namespace sawline
