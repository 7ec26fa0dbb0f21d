/*
 * Opens and closes the inventory and swaps it for its sub-screens. Opening lays out the cells,
 * brings in the 3D stage and pauses the level; closing reverses the pause, the scenery and the
 * nitro button. A move to a sub-screen hides the panel and the stage but keeps isInsideInventory
 * set, which lets the panel show again while the game is still paused.
 */
#include "items/inventory/InventoryPanel.h"

#include "core/scenes/PauseManager.h"
#include "items/model/ItemController.h"
#include "items/stickman/Inventory3DScenePositionResolver.h"
#include "items/stickman/Inventory3DSceneVisibilitySwitcher.h"
#include "items/stickman/StickmanRotationController.h"
#include "items/widgets/GridSizeController.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/nitro/NitroButton.h"
#include "ui/panels/OverlayCanvasController.h"
#include "world/scenery/EnviromentVisibilityController.h"

namespace sawline {

void InventoryPanel::OnFirstFrame()
{
    openInventoryButton->OnClick.Subscribe(*this, [this] { TryShow(true); });
    closeInventoryButton->OnClick.Subscribe(*this, &InventoryPanel::Close);
    LeadTo(dismantleItemsPanel, *dismantleButton);
    LeadTo(mergePanel, *mergeButton);
}

void InventoryPanel::TryShow(bool withEvent)
{
    if (PauseManager::Instance->IsPaused && !isInsideInventory)
        return;

    if (withEvent)
        AnalyticsHandler::ReportInventoryOpened();
    isInsideInventory = true;
    // Named with its class, since the plain call would come back to this method through the
    // override and never end.
    UIPanel::TryShow();
    ItemController::Instance->UpdateTabLayout(TabType::ItemsTab, *contentTransform);
    gridSizeController->UpdateGridSize();
    inventory3DScenePositionResolver->Update3DObjectsViewPosition();
    // Stopped before the jump to the top, or a leftover glide could carry the list on.
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition({0, 0});

    overlayCanvasController->DisableCanvases();
    Inventory3DSceneVisibilitySwitcher::Instance->SetVisibilityState(true);
    EnviromentVisibilityController::Instance->SetEnviromentState(false);
    StickmanRotationController::Instance->ResetCurrentSpeedForced();
    PauseManager::Instance->SetPause(true);
    NitroButton::Instance->Pause();
}

void InventoryPanel::TryHide(bool withEvent)
{
    if (withEvent) {
        AnalyticsHandler::ReportInventoryClosed();
        EnviromentVisibilityController::Instance->SetEnviromentState(true);
        PauseManager::Instance->SetPause(false);
        NitroButton::Instance->Resume();
        isInsideInventory = false;
    }
    UIPanel::TryHide();
    Inventory3DSceneVisibilitySwitcher::Instance->SetVisibilityState(false);
}

void InventoryPanel::Close()
{
    TryHide(true);
    overlayCanvasController->ReturnCanvasesStates();
}

void InventoryPanel::LeadTo(const Ref<UIPanel>& subScreen, Button& button)
{
    // The reference is captured by value, so the sub-screens must be assigned before the first
    // frame.
    button.OnClick.Subscribe(*this, [this, subScreen] {
        TryHide(false);
        subScreen->TryShow();
    });
}

} // namespace sawline
