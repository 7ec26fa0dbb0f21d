#pragma once

#include "ui/panels/CanvasVisibilityController.h"

namespace sawline {

// Hides the HUD while a full screen covers the level. It does not count its users: the first to return it wins.
class OverlayCanvasController : public Component {
public:
    std::vector<Ref<CanvasVisibilityController>> constantOverlayCanvases;
    std::vector<Ref<Canvas>> dynamicOverlayCanvases; // stay off until their own components switch them on

    void DisableCanvases();
    void ReturnCanvasesStates();

private:
    bool isDisabled = false;
};

} // namespace sawline
