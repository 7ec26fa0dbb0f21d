/*
 * Runs the merge screen's panel: its buttons, its scroll position and its opening and closing. The
 * merge buttons hand their clicks to MergeController, while the exit button swaps this panel for
 * the inventory. TryShow borrows the shared item cells for the merge tab, and TryHide has the
 * slots cleaned up before the panel goes.
 */
#include "items/merge/MergePanel.h"

#include "items/inventory/InventoryPanel.h"
#include "items/merge/MergeController.h"
#include "items/merge/MergeableItemGroup.h"
#include "items/model/ItemController.h"
#include "items/widgets/GridSizeController.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

void MergePanel::OnFirstFrame()
{
    multipleMergeButton->button->OnClick.Subscribe(*this, [] { MergeController::Instance->HandleMultipleMerge(); });
    singleMergeButton->OnClick.Subscribe(*this, [] { MergeController::Instance->HandleSingleMerge(); });
    exitButton->OnClick.Subscribe(*this, [this] {
        TryHide();
        itemsMainPanel->TryShow(false);
    });
    // No slot is filled at the start, so there is nothing for this button to merge.
    RefreshSingleMergeButton(false);
}

void MergePanel::TryShow()
{
    AnalyticsHandler::ReportItemsMergePanelOpened();
    UIPanel::TryShow();
    gridSizeController->UpdateGridSize();
    ItemController::Instance->UpdateTabLayout(TabType::MergeTab, *mergeItemsContent);
    UpdateItemsContentPosition();
    // The slots are empty on opening, so the button depends just on whether the items hold a
    // mergeable group.
    RefreshMultipleMergeButton(false);
}

void MergePanel::TryHide()
{
    AnalyticsHandler::ReportItemsMergePanelClosed();
    MergeController::Instance->CleanUpMergeSlots();
    UIPanel::TryHide();
}

void MergePanel::UpdateItemsContentPosition() const
{
    // Without this stop, leftover scroll speed could carry the content away from the position set
    // next.
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition({0, 0});
}

void MergePanel::RefreshMultipleMergeButton(bool hasAnyItemsInMergeSlots) const
{
    // Merge-all is offered just while no item is picked by hand.
    multipleMergeButton->SetComponentState(!hasAnyItemsInMergeSlots &&
                                           CheckMergePossibility(ItemController::Instance->Items()));
}

void MergePanel::RefreshSingleMergeButton(bool canShow)
{
    singleMergeButton->Object().SetActive(canShow);
    if (canShow)
        singleMergeButtonPop.Restart(*this, PopIn(singleMergeButton->GetTransform()));
}

} // namespace sawline
