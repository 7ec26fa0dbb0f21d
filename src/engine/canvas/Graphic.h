#pragma once

#include "engine/canvas/Widget.h"
#include "engine/math/Color.h"

namespace sawline {

class CanvasPainter;

// A widget that is seen. Derive from it to put quads of your own on a canvas.
class Graphic : public Widget {
public:
    Color color;

    // For an opaque backdrop: while it covers the screen, nothing behind it is drawn.
    bool hidesAllBehind = false;

    // Adds its shapes in its object's own space. Runs only in frames that are drawn, so it must not change anything
    // that the game can notice.
    virtual void Paint(CanvasPainter& painter) const = 0;
};

} // namespace sawline
