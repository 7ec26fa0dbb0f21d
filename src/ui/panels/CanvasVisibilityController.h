#pragma once

#include "engine/canvas/Canvas.h"

namespace sawline {

// Switches a canvas, and keeps the wanted state apart from an override that holds it off for a while.
class CanvasVisibilityController : public Component {
public:
    explicit CanvasVisibilityController(Canvas& canvas) : canvas(canvas), IsEnabled(canvas.IsEnabled()) {}

    Ref<Canvas> canvas;

    // Writing these does not touch the canvas.
    bool IsEnabled;
    bool IsForceDisabled = false;

    // The wanted state.
    void Enable();
    void Disable();
    void TryUpdateState();

    // The override.
    void ForceDisable();
    void ReturnState();

private:
    // Before the components that switch it in their own creation.
    int Priority() const override { return -1000; }
    void OnCreate() override;
};

} // namespace sawline
