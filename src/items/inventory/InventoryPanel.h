#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class GridSizeController;
class Inventory3DScenePositionResolver;
class OverlayCanvasController;

// The inventory screen. The level stays paused and put away from its opening to its close button, also while one of
// its sub-screens stands in its place.
class InventoryPanel : public UIPanel {
public:
    Ref<UIPanel> dismantleItemsPanel;
    Ref<UIPanel> mergePanel;
    Ref<Button> openInventoryButton;
    Ref<Button> closeInventoryButton;
    Ref<Button> dismantleButton;
    Ref<Button> mergeButton;
    Ref<ScrollView> scroll;
    Ref<SceneObject> contentTransform; // the parent of the cells
    Ref<GridSizeController> gridSizeController;
    Ref<Inventory3DScenePositionResolver> inventory3DScenePositionResolver;
    Ref<OverlayCanvasController> overlayCanvasController;

    // With the event the player enters or leaves the inventory; without, it is a move between it and a sub-screen.
    void TryShow(bool withEvent);
    void TryHide(bool withEvent);
    void TryShow() override { TryShow(true); }
    void TryHide() override { TryHide(true); }

private:
    void OnFirstFrame() override;

    void Close();
    void LeadTo(const Ref<UIPanel>& subScreen, Button& button);

    bool isInsideInventory = false;
};

} // namespace sawline
