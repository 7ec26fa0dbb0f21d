/*
 * Keeps the wanted state of a canvas up to date during an override, and applies it once the
 * override ends.
 */
#include "ui/panels/CanvasVisibilityController.h"

namespace sawline {

void CanvasVisibilityController::Enable()
{
    IsEnabled = true;
    TryUpdateState();
}

void CanvasVisibilityController::Disable()
{
    IsEnabled = false;
    TryUpdateState();
}

void CanvasVisibilityController::TryUpdateState()
{
    if (!IsForceDisabled)
        canvas->SetEnabled(IsEnabled);
}

void CanvasVisibilityController::ForceDisable()
{
    IsForceDisabled = true;
    canvas->SetEnabled(false);
}

void CanvasVisibilityController::ReturnState()
{
    IsForceDisabled = false;
    TryUpdateState();
}

void CanvasVisibilityController::OnCreate()
{
    // Under an override the canvas is off, and reading it would lose the wanted state.
    if (!IsForceDisabled)
        IsEnabled = canvas->IsEnabled();
}

} // namespace sawline
