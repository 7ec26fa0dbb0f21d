#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

// What an interface object inherits from the canvases, groups and masks above it.
struct CanvasState {
    int sortingOrder = 0;
    float alpha = 1;
    bool blocksTouches = true;
    Rect clip; // screen pixels
};

// A component of an interface object. The canvases find it while it is enabled.
class Widget : public Component {
public:
    RectTransform& GetRect() const { return RectTransform::Of(Object()); }

    // Whether its rectangle catches touches, and how far beyond its edges.
    bool takesTouches = false;
    float touchPadding = 0;

    // Changes the state of its own object and of all descendants.
    virtual void Affect(CanvasState& /*state*/) const {}
};

} // namespace sawline
