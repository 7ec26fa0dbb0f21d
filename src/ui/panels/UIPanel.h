#pragma once

#include "ui/panels/CanvasVisibilityController.h"

namespace sawline {

// The base of the game's screens and popups. Others open and close it through TryShow and TryHide.
class UIPanel : public Component {
public:
    Ref<CanvasVisibilityController> canvasVisibilityController;
    std::vector<Ref<Component>> uiParticles; // enabled only while it is shown

    // The wanted state, also while the canvas is held off.
    bool IsShowing() const { return canvasVisibilityController->IsEnabled; }
    bool IsForceDisabled() const { return canvasVisibilityController->IsForceDisabled; }

    virtual void TryShow();
    virtual void TryHide();
    virtual void Show();
    virtual void Hide();
};

} // namespace sawline
