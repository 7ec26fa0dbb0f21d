/*
 * Compares the canvas's state with that of the frame before, and touches the list only when it has
 * changed.
 */
#include "ui/panels/ScrollRectCanvasLink.h"

namespace sawline {

void ScrollRectCanvasLink::OnLateFrame()
{
    const bool isOn = canvas->IsEnabled();
    // Still empty on the first run, the optional equals neither state, so that run goes on and
    // sets the list up.
    if (std::exchange(previousFrameCanvasState, isOn) == isOn)
        return;
    if (isOn) {
        scrollRect->content->SetAnchoredPosition({});
        scrollRect->SetNormalizedPosition(Anchor::topLeft);
    }
    scrollRect->SetEnabled(isOn);
}

} // namespace sawline
