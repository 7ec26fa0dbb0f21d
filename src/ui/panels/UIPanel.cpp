/*
 * Switches a panel's particles and its canvas controller together. The Try forms act only on a
 * change of the wanted state, while Show and Hide act regardless.
 */
#include "ui/panels/UIPanel.h"

namespace sawline {

void UIPanel::TryShow()
{
    if (!IsShowing())
        Show();
}

void UIPanel::TryHide()
{
    if (IsShowing())
        Hide();
}

void UIPanel::Show()
{
    for (const Ref<Component>& particles : uiParticles)
        particles->SetEnabled(true);
    canvasVisibilityController->Enable();
}

void UIPanel::Hide()
{
    for (const Ref<Component>& particles : uiParticles)
        particles->SetEnabled(false);
    canvasVisibilityController->Disable();
}

} // namespace sawline
