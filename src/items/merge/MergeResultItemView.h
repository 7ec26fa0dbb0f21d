#pragma once

#include "items/model/Item.h"
#include "items/model/ItemCreationSetup.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

// Keeps the setup of what a merge is going to make, and previews it with a light for each slot that is filled.
class MergeResultItemView : public Component {
public:
    ItemTile itemPlacement;
    Ref<SceneObject> activeBackground;
    Ref<SceneObject> mergeHideIcon; // veils the result until the slots are full
    std::vector<Ref<SceneObject>> mergeIndicators;

    const sawline::ItemCreationSetup& ItemCreationSetup() const { return setup; }
    // For these inputs, over the last one: their highest level, and the slot of the last that is worn.
    const sawline::ItemCreationSetup& GetItemCreationSetup(const ItemList& items);
    void UpdateItemCreationSetup(int slotIndex) { setup.EquipSlotIndex = slotIndex; }

    // The preview. It starts from the first item in the slots, and its level follows the others.
    void SetMergeResultItem(const Item& item);
    void TryIncreaseItemLevel(int newItemLevel) { SetItemLevelForced(std::max(setup.ItemLevel, newItemLevel)); }
    void SetItemLevelForced(int level);
    void CleanResult() const;
    void UpdateMergeIndicators(size_t filledSlots) const;

private:
    void OnFirstFrame() override { CleanResult(); }

    sawline::ItemCreationSetup setup;
};

MergeResultItemView& AddMergeResultItemView(Parent parent, const Place& place);

} // namespace sawline
