/*
 * Hides the overlay canvases and gives them back, with a flag that makes repeated calls do
 * nothing.
 */
#include "ui/panels/OverlayCanvasController.h"

namespace sawline {

void OverlayCanvasController::DisableCanvases()
{
    if (std::exchange(isDisabled, true))
        return;
    for (const Ref<CanvasVisibilityController>& overlay : constantOverlayCanvases)
        overlay->ForceDisable();
    for (const Ref<Canvas>& overlay : dynamicOverlayCanvases)
        overlay->SetEnabled(false);
}

void OverlayCanvasController::ReturnCanvasesStates()
{
    if (!std::exchange(isDisabled, false))
        return;
    // Brings back the wanted state, so an overlay that was switched off meanwhile stays off.
    for (const Ref<CanvasVisibilityController>& overlay : constantOverlayCanvases)
        overlay->ReturnState();
}

} // namespace sawline
