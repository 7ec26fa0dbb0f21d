#pragma once

#include "engine/canvas/Widget.h"

namespace sawline {

// Cuts its object and all descendants off at its upright rectangle, for drawing and for touches.
class Mask : public Widget {
public:
    void Affect(CanvasState& state) const override { state.clip = state.clip.Intersection(GetRect().ScreenBounds()); }
};

} // namespace sawline
