/*
 * Opens and closes the dismantling screen and shows what the current ticks would yield. The
 * controller pushes counts in, which reach the badges by category and the button by total. After a
 * confirmation the badges that give something are handed to the animator, which calls back to
 * clear them when it has finished. Closing unticks the items first, then resets the animation and
 * brings the inventory back.
 */
#include "items/dismantle/DismantleItemsPanel.h"

#include "items/dismantle/DismantleBlueprintView.h"
#include "items/dismantle/DismantleBlueprintsAnimator.h"
#include "items/dismantle/DismantleController.h"
#include "items/dismantle/DismantlePermissionPopup.h"
#include "items/inventory/InventoryPanel.h"
#include "items/model/ItemController.h"
#include "items/widgets/GridSizeController.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

void DismantleItemsPanel::OnFirstFrame()
{
    exitButton->OnClick.Subscribe(*this, &DismantleItemsPanel::TryHide);
    destroyItemsButton->button->OnClick.Subscribe(*this, [this] { permissionPopup->TryShow(); });
}

void DismantleItemsPanel::TryShow()
{
    AnalyticsHandler::ReportItemsRecyclePanelOpened();
    // Closing during the animation stops it before it clears the badges, so old counts may still
    // be there.
    ClearAllDismantleBlueprints();
    UIPanel::TryShow();
    gridSizeController->UpdateGridSize();
    ItemController::Instance->UpdateTabLayout(TabType::DismantleTab, *dismantlePanelContent);
    // Leftover momentum would carry the list away from the position set next.
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition({0, 0});
    // Raised last, so that the content fitter works on cells that are already laid out.
    OnShowed.Raise();
}

void DismantleItemsPanel::TryHide()
{
    AnalyticsHandler::ReportItemsRecyclePanelClosed();
    DismantleController::Instance->ExcludeItems();
    blueprintsAnimator->ResetAnimation();
    UIPanel::TryHide();
    inventoryPanel->TryShow(false);
}

void DismantleItemsPanel::UpdateBlueprintsCount(ItemType type, int blueprintsCount) const
{
    for (const Ref<DismantleBlueprintView>& badge : blueprintsViews)
        if (badge->BlueprintType == type)
            badge->HandleBlueprintsCountChange(blueprintsCount);
}

void DismantleItemsPanel::UpdateDismantleButton(int totalBlueprintsCount)
{
    if (totalBlueprintsCount <= 0) {
        // A pop that is cut short can leave the button at any scale, so the scale is put back by
        // hand.
        buttonPop.Stop();
        destroyItemsButton->GetTransform().SetLocalScale(1);
    } else if (!destroyItemsButton->button->interactable) {
        // The button's state is set last, so the flag still tells of the previous total here.
        // Totals of 0, 3 and 5 in turn make it pop once, at 3.
        buttonPop.Restart(*this, PopIn(destroyItemsButton->GetTransform()));
    }
    destroyItemsButton->SetComponentState(totalBlueprintsCount > 0);
}

void DismantleItemsPanel::PlayBlueprintsAnimation()
{
    std::vector<Ref<DismantleBlueprintView>> blueprintsViewsOrdered = blueprintsViews;
    std::erase_if(blueprintsViewsOrdered, [](const auto& badge) { return badge->BlueprintsCount <= 0; });
    // An appearing badge moves to the end of its row, so sibling order is the order of appearance,
    // and the pops follow it.
    std::ranges::sort(blueprintsViewsOrdered, {}, [](const auto& badge) { return badge->Object().SiblingIndex(); });
    blueprintsAnimator->Play(std::move(blueprintsViewsOrdered));
    // Only the button goes back to zero. The badges keep their counts, which the bubbles have yet
    // to show.
    UpdateDismantleButton(0);
}

void DismantleItemsPanel::ClearAllDismantleBlueprints()
{
    for (const Ref<DismantleBlueprintView>& badge : blueprintsViews)
        badge->HandleBlueprintsCountChange(0);
    UpdateDismantleButton(0);
}

void UIDismantleContentSizeFitter::OnFirstFrame()
{
    panel->OnShowed.Subscribe(*this, &UIContentSizeFitter::TryFitContents);
    ItemController::Instance->OnItemsCountChanged.Subscribe(*this, &UIContentSizeFitter::TryFitContents);
}

} // namespace sawline
