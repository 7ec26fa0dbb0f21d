#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "items/widgets/ButtonStateStyler.h"
#include "items/widgets/UIContentSizeFitter.h"
#include "persistence/wallet/ItemType.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class DismantleBlueprintView;
class DismantleBlueprintsAnimator;
class DismantlePermissionPopup;
class GridSizeController;
class InventoryPanel;

// The dismantling screen. It stands in for the inventory, and leaving it unticks everything.
class DismantleItemsPanel : public UIPanel {
public:
    Ref<InventoryPanel> inventoryPanel;
    Ref<DismantleBlueprintsAnimator> blueprintsAnimator;
    Ref<DismantlePermissionPopup> permissionPopup;
    std::vector<Ref<DismantleBlueprintView>> blueprintsViews; // one for each category
    Ref<ButtonStateStyler> destroyItemsButton;
    Ref<Button> exitButton;
    Ref<ScrollView> scroll;
    Ref<SceneObject> dismantlePanelContent; // the parent of the cells
    Ref<GridSizeController> gridSizeController;

    Event<> OnShowed;

    void TryShow() override;
    void TryHide() override;

    // What the ticked items will give. The badges stand in the order in which they appeared.
    void UpdateBlueprintsCount(ItemType type, int blueprintsCount) const;
    void UpdateDismantleButton(int totalBlueprintsCount);

    void PlayBlueprintsAnimation();
    void ClearAllDismantleBlueprints();

private:
    void OnFirstFrame() override;

    RoutineSlot buttonPop;
};

// Fits the dismantling screen's list when that opens, and when items have gone from it.
class UIDismantleContentSizeFitter : public UIContentSizeFitter {
public:
    Ref<DismantleItemsPanel> panel;

private:
    void OnFirstFrame() override;
};

} // namespace sawline
