#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"

namespace sawline {

// Opens a list at its top whenever its canvas comes on, and keeps it still while the canvas is off.
class ScrollRectCanvasLink : public Component {
public:
    ScrollRectCanvasLink(ScrollView& scrollRect, Canvas& canvas) : scrollRect(scrollRect), canvas(canvas) {}

    Ref<ScrollView> scrollRect;
    Ref<Canvas> canvas;

private:
    void OnLateFrame() override;

    std::optional<bool> previousFrameCanvasState;
};

} // namespace sawline
