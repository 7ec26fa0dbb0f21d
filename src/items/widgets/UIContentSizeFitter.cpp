/*
 * Sets the height of a scroll view's content at the end of the frame, from what Arrange returns
 * plus the bottom space. The subclasses subscribe TryFitContents to the item events that concern
 * them.
 */
#include "items/widgets/UIContentSizeFitter.h"

#include "items/model/ItemController.h"

namespace sawline {

void UIContentSizeFitter::TryFitContents()
{
    // Further requests in the same frame join the fit that is already waiting.
    if (Object().IsActiveInHierarchy() && !fitting.IsRunning())
        fitting.Restart(*this, FitAtEndOfFrame());
}

Routine UIContentSizeFitter::FitAtEndOfFrame()
{
    co_await EndOfFrame();
    mainContent->SetSizeDelta({0, Arrange() + bottomSpace});
}

void UIItemContentSizeFitter::TryFitContents()
{
    if (contentCanvas->IsEnabled())
        UIContentSizeFitter::TryFitContents();
}

void UIItemContentSizeFitter::OnFirstFrame()
{
    // The call through this pointer is virtual, so the canvas check above still applies.
    ItemController::Instance->OnInitializationCompleted.Subscribe(*this, &UIContentSizeFitter::TryFitContents);
    ItemController::Instance->OnItemsCountChanged.Subscribe(*this, &UIContentSizeFitter::TryFitContents);
}

float UIItemContentSizeFitter::Arrange()
{
    float height = 0;
    for (const Ref<RectTransform>& part : contents) {
        // Parts 300 and 200 high are placed at 0 and -300 and give 500. An inactive part is placed
        // too, but adds no height.
        part->SetAnchoredPosition({0, -height});
        if (part->Object().IsActiveSelf())
            height += part->Size().y;
    }
    return height;
}

void UIMergeContentSizeFitter::OnFirstFrame()
{
    ItemController::Instance->OnMergeItemsChanged.Subscribe(*this, &UIContentSizeFitter::TryFitContents);
}

} // namespace sawline
