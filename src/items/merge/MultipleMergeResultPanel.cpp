/*
 * Puts pooled tiles into a grid at scale 0, then has a routine pop them in one after another while
 * the background grows and the content scrolls. The list mergedItemViews ties this together:
 * TryShow fills it, AppearRoutine and SkipAnimation walk it, and TryHide empties it into the pool.
 * Scrolling has a routine slot of its own, so it runs beside the popping of the tiles instead of
 * holding it up.
 */
#include "items/merge/MultipleMergeResultPanel.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/merge/BlueprintRefundPopup.h"
#include "items/widgets/GridSizeController.h"
#include "items/widgets/UIContentSizeFitter.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

namespace {

constexpr float maxContentSizeY = 940;
constexpr int firstScrolledRow = 5;
constexpr float startDelay = 0.1f;
constexpr float tileDuration = 0.15f;
constexpr float scrollDuration = 0.15f;
constexpr float skippedShinePosition = 500; // well past the tile

} // namespace

void MultipleMergeResultPanel::OnFirstFrame()
{
    skipAnimationButton->OnClick.Subscribe(*this, &MultipleMergeResultPanel::SkipAnimation);
    exitButton->OnClick.Subscribe(*this, &MultipleMergeResultPanel::TryHide);
}

void MultipleMergeResultPanel::TryShow(const ItemList& items)
{
    appearObjects.SetScale(0);
    skipAnimationButton->Object().SetActive(true);
    for (const auto& item : items)
        AddToGrid(MergeItemViewsPool::Instance()->Get()).Refresh(*item, false);
    UIPanel::TryShow();
    mergePanel->TryHide();
    ExpandContentBackground(gridSizeController->itemsInRowCount);
    contentFitter->TryFitContents();
    appearing.Restart(*this, AppearRoutine());
}

void MultipleMergeResultPanel::TryHide()
{
    // The exchange empties the list before the first tile goes back, so the next show starts
    // without tiles that the pool may hand out again.
    for (const Ref<MergedItemView>& view : std::exchange(mergedItemViews, {}))
        MergeItemViewsPool::Instance()->Add(*view);
    AudioService::Instance->PlaySfx(SfxTypeID::ClosePopup);
    mergePanel->TryShow();
    UIPanel::TryHide();
    // Stopped before the position is reset, or a running ScrollBy would write its own position
    // over it on its next step.
    scrolling.Stop();
    scroll->StopMovement();
    scroll->content->SetAnchoredPosition({0, 0});
}

void MultipleMergeResultPanel::SkipAnimation()
{
    // The refund popup opens at the end of this routine, so stopping it keeps the popup shut as
    // well.
    appearing.Stop();
    ExpandContentBackground(static_cast<int>(mergedItemViews.size()));
    for (const Ref<MergedItemView>& view : mergedItemViews) {
        view->GetTransform().SetLocalScale(1);
        view->RefreshWhiteShineMask(0);
        view->RefreshShineEffect(skippedShinePosition);
        view->ChangeLootAlpha(1);
    }
    skipAnimationButton->Object().SetActive(false);
    appearObjects.SetScale(1);
}

MergedItemView& MultipleMergeResultPanel::CreateItemView()
{
    return AddToGrid(Instantiate(BuildMergedItemView, *itemsParent));
}

MergedItemView& MultipleMergeResultPanel::AddToGrid(MergedItemView& view)
{
    view.Object().SetParent(*itemsParent, Keep::LocalPlacement);
    view.GetTransform().SetLocalScale(0);
    mergedItemViews.emplace_back(view);
    return view;
}

Routine MultipleMergeResultPanel::AppearRoutine()
{
    co_await Seconds(startDelay);
    const int perRow = gridSizeController->itemsInRowCount;
    for (int i = 0; i < std::ssize(mergedItemViews); ++i) {
        // The first tile of a row makes room for the whole row: with 4 per row, i = 4 asks for 8
        // items, which is 2 rows, even if a single tile is left.
        if (i % perRow == 0) {
            ScrollToNextRow(i + perRow);
            ExpandContentBackground(i + perRow);
        }
        AudioService::Instance->PlaySfx(SfxTypeID::MultipleMergedItemAppear);
        const MergedItemView& view = *mergedItemViews[i];
        co_await PopAndFadeIn(view.mergeViewGroup, view.GetTransform(), {tileDuration, 4, VTween::OutSine});
    }
    skipAnimationButton->Object().SetActive(false);
    co_await appearObjects.AppearRoutine(2.5f);
    blueprintRefundPopup->TryShow();
}

int MultipleMergeResultPanel::ItemsRowCount(int itemsCount) const
{
    // Rounds up, so that a row just begun counts in full: 9 items at 4 per row give (9 + 3) / 4 =
    // 3.
    return (itemsCount + gridSizeController->itemsInRowCount - 1) / gridSizeController->itemsInRowCount;
}

float MultipleMergeResultPanel::ItemSizeY() const
{
    return gridSizeController->cellSize + gridSizeController->layoutGroup->spacing.y;
}

void MultipleMergeResultPanel::ExpandContentBackground(int itemsCount) const
{
    gridSizeController->UpdateGridSize();
    const GridLayout& grid = *gridSizeController->layoutGroup;
    // There is no gap after the last row, so one is taken off: 3 rows with cells of 200 and a
    // spacing of 20 take 3 * 220 - 20 = 640, before the padding and the cap.
    const float rows = static_cast<float>(ItemsRowCount(itemsCount)) * ItemSizeY() - grid.spacing.y;
    itemContentBackground->SetHeight(std::min(maxContentSizeY, grid.padding.Size().y + rows));
}

void MultipleMergeResultPanel::ScrollToNextRow(int itemsCount)
{
    const int rows = ItemsRowCount(itemsCount);
    // Rows 1 to 4 leave the content where it is. Row 5 scrolls by one row and the top padding, and
    // later ones by one row alone.
    if (rows < firstScrolledRow)
        return;
    const float padding = rows == firstScrolledRow ? gridSizeController->layoutGroup->padding.top : 0;
    AudioService::Instance->PlaySfx(SfxTypeID::MultipleMergedItemAppear);
    scrolling.Restart(*this, ScrollBy(ItemSizeY() + padding));
}

Routine MultipleMergeResultPanel::ScrollBy(float distance) const
{
    const Vec2 start = scroll->content->AnchoredPosition();
    for (float progress : Steps(scrollDuration)) {
        scroll->content->SetAnchoredPosition(start + Vec2(0, distance * progress));
        co_await NextFrame();
    }
}

} // namespace sawline
