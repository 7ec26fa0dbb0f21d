/*
 * Shows the confirmation with a transition and, on consent, starts the badge animation and the
 * dismantling before it closes. Both buttons end in TryHide.
 */
#include "items/dismantle/DismantlePermissionPopup.h"

#include "core/audio/AudioService.h"
#include "items/dismantle/DismantleController.h"
#include "items/dismantle/DismantleItemsPanel.h"

namespace sawline {

void DismantlePermissionPopup::OnFirstFrame()
{
    cancelButton->OnClick.Subscribe(*this, &DismantlePermissionPopup::TryHide);
    confirmButton->OnClick.Subscribe(*this, [this] {
        ConfirmDismantle();
        TryHide();
    });
}

void DismantlePermissionPopup::TryShow()
{
    AudioService::Instance->PlaySfx(SfxTypeID::PopupOpen);
    visibility->Enable();
    // Restarting the slot replaces a transition that is still running, so opening and closing do
    // not compete for the same scale and alpha.
    transition.Restart(*this, PlayTransitionAnimation(TransitionType::Appearance));
}

void DismantlePermissionPopup::TryHide()
{
    AudioService::Instance->PlaySfx(SfxTypeID::PopupClose);
    transition.Restart(*this, PlayTransitionAnimation(TransitionType::Disappearance));
}

void DismantlePermissionPopup::ConfirmDismantle() const
{
    // Started first, while the badges still hold the yield of the ticked items.
    dismantleItemsPanel->PlayBlueprintsAnimation();
    DismantleController::Instance->DestroySelectedItems();
}

Routine DismantlePermissionPopup::PlayTransitionAnimation(TransitionType type) const
{
    constexpr float duration = 0.25f;
    co_await PopTransition(type, popupCanvasGroup, scalingTransform, duration);
    // Stays visible until the closing transition has played out. For opening, TryShow has already
    // enabled it.
    if (type == TransitionType::Disappearance)
        visibility->Disable();
}

} // namespace sawline
