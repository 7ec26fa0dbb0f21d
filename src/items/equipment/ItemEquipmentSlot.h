#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/controls/Button.h"
#include "items/model/Item.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

class EquipmentController;
class ParticleSystem;

// One place where an item is worn. The item's attributes count for as long as it is here.
class ItemEquipmentSlot : public Component {
public:
    ItemEquipmentSlot(ItemType type, int index) : slotType(type), slotIndex(index) {}

    const ItemType slotType;
    const int slotIndex; // among the slots of its type
    std::shared_ptr<Item> EquippedItem;

    Ref<EquipmentController> equipmentController;
    Ref<Button> equipmentSlotButton;
    Ref<CanvasGroup> canvasGroup;
    ItemTile itemView;
    Ref<SceneObject> slotIcon; // shows what an empty slot is for
    Ref<RectTransform> upgradeArrow;
    Ref<RectTransform> selectSlotArrow;
    std::vector<Ref<ParticleSystem>> slotAccentEquipVfxs;

    bool IsBusy() const { return EquippedItem != nullptr; }
    bool IsUpgradable() const { return IsBusy() && EquippedItem->IsUpgradable(); }

    // For the equipment controller.
    void AddItem(Item& item, bool playEquipAnimation);
    void RemoveItem();

    // How it looks while a slot is being chosen.
    void SetUpgradeArrowStatus(bool isActive) const;
    void SetActiveSelectSlotArrow(bool isActive) const;
    void SetActiveShadowMask(bool isActive) const;

private:
    void OnFirstFrame() override;

    void HandleSlotClick();
    void HandleSlotClear() const;
    void RefreshItemView() const;
    void AddEquippedItemAttributes() const;
    void RemoveEquippedItemAttributes() const;

    Routine PlayEquipAnimation();
    void PlaySlotAccentEquipVfxes(const Item& item) const;

    RoutineSlot equipAnimation;
};

ItemEquipmentSlot& BuildItemEquipmentSlot(Parent parent, const Place& place, ItemType type, int index);

} // namespace sawline
