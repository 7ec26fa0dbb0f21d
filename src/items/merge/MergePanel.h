#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "items/widgets/ButtonStateStyler.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class GridSizeController;
class InventoryPanel;

// The merge screen. It stands in for the inventory, and its slots are empty whenever it is not shown.
class MergePanel : public UIPanel {
public:
    Ref<InventoryPanel> itemsMainPanel;
    Ref<Button> singleMergeButton;
    Ref<ButtonStateStyler> multipleMergeButton;
    Ref<Button> exitButton;
    Ref<ScrollView> scroll;
    Ref<SceneObject> mergeItemsContent; // the parent of the cells
    Ref<GridSizeController> gridSizeController;

    void TryShow() override;
    void TryHide() override;

    void UpdateItemsContentPosition() const;
    void RefreshMultipleMergeButton(bool hasAnyItemsInMergeSlots) const;
    void RefreshSingleMergeButton(bool canShow);

private:
    void OnFirstFrame() override;

    RoutineSlot singleMergeButtonPop;
};

} // namespace sawline
