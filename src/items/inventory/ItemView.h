#pragma once

#include "engine/canvas/controls/Button.h"
#include "items/widgets/ItemTile.h"

namespace sawline {

// The cell of one owned item. It moves from tab to tab, and a tap does what the open tab is for.
class ItemView : public Component {
public:
    ItemTile tile;
    Ref<Button> itemButton;
    Ref<SceneObject> mergeMark;
    Ref<SceneObject> nonMergeableBlock;
    Ref<SceneObject> checkBox;
    Ref<SceneObject> equippedMark;

    void Initialize(std::shared_ptr<Item> shownItem);
    void HandleItemClick();

    void RefreshItemGeneralView() const;
    // Leaves a selected item as it is.
    void RefreshItemMergeView(bool hasPartners) const;
    void RefreshItemMergeability(bool isMergeable) const;
    void RefreshEquipStatus() const;
    void UpdateCheckBox(bool isTicked) const { checkBox->SetActive(isTicked); }

private:
    void OnDisable() override { GetTransform().SetLocalScale(1); }

    void ShowMarks(bool isSelectable, bool hasMergeMark) const;
    Routine Pop();

    std::shared_ptr<Item> item;
    RoutineSlot pop;
};

ItemView& BuildItemView(SceneObject& parent);

} // namespace sawline
