/*
 * Opens and closes the shop by switching two things: the level, through SetShowing, and the shop's
 * own canvas, through Fade. The level switches at once, while the canvas takes the length of the
 * fade. The two routine slots keep the latest fade and the pending hiding of the world, so a new
 * call can replace or stop what an earlier one began.
 */
#include "items/shop/ShopPanel.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/scenes/PauseManager.h"
#include "ui/nitro/NitroButton.h"
#include "ui/panels/CanvasVisibilityController.h"
#include "ui/panels/OverlayCanvasController.h"
#include "world/scenery/EnviromentVisibilityController.h"

namespace sawline {

namespace {

constexpr float transitionTime = 0.1f;
constexpr float worldHideDelay = 1.5f;

} // namespace

void ShopPanel::Open()
{
    if (PauseManager::Instance->IsPaused)
        return;

    // Ends any leftover glide of the list first, which could otherwise carry it away from the
    // opening position.
    scrollRect->StopMovement();
    scrollRect->content->SetAnchoredPosition(shopContentPosition);
    SetShowing(true);
    canvasVisibilityController->Enable();
    transition.Restart(*this, Fade(true));
    AudioService::Instance->PlayInventorySound();
    AudioService::Instance->PlaySfx(SfxTypeID::OpenShop);
}

void ShopPanel::Close()
{
    SetShowing(false);
    // The HUD comes back before the fade, so it is there beneath the shop as that vanishes.
    ReturnCanvasesStates();
    transition.Restart(*this, Fade(false));
}

void ShopPanel::CloseForced()
{
    SetShowing(false);
    // A fade still running would go on writing the alpha and, if it were a closing one, would
    // raise OnClosed at its end.
    transition.Stop();
    canvasVisibilityController->Disable();
    contentCanvasGroup->alpha = 0;
    contentCanvasGroup->SetTouchable(false);
}

void ShopPanel::ReturnCanvasesStates() const
{
    overlayCanvasController->ReturnCanvasesStates();
}

void ShopPanel::OnFirstFrame()
{
    openButton->OnClick.Subscribe(*this, &ShopPanel::Open);
    exitButton->OnClick.Subscribe(*this, &ShopPanel::Close);
}

// Takes the level out of play, or gives it back.
void ShopPanel::SetShowing(bool value)
{
    isShowing = value;
    for (const Ref<Component>& particles : uiParticles)
        particles->SetEnabled(isShowing);
    PauseManager::Instance->SetPause(isShowing);

    if (isShowing) {
        NitroButton::Instance->Pause();
        delayedHide.Restart(*this, HideWorldLater());
    } else {
        // Without this, a shop closed within the delay would still have the world hidden behind
        // the running level.
        delayedHide.Stop();
        EnviromentVisibilityController::Instance->SetEnviromentState(true);
        NitroButton::Instance->Resume();
    }
}

Routine ShopPanel::Fade(bool isAppearing)
{
    contentCanvasGroup->SetTouchable(false);
    for (float time : Phase(transitionTime)) {
        // The cubic curve keeps the alpha low at first: halfway through an appearance it is 0.5 *
        // 0.5 * 0.5 = 0.125.
        contentCanvasGroup->alpha = VTween::InCubic(isAppearing ? time : 1 - time);
        co_await NextFrame();
    }
    contentCanvasGroup->alpha = isAppearing ? 1 : 0;
    contentCanvasGroup->SetTouchable(isAppearing);

    if (isAppearing) {
        // The HUD's canvases go off after the fade, since until then they can be seen through the
        // shop.
        overlayCanvasController->DisableCanvases();
    } else {
        canvasVisibilityController->Disable();
        OnClosed.Raise();
    }
}

Routine ShopPanel::HideWorldLater()
{
    // Far longer than the 0.1 seconds of the fade, so the world does not vanish while the shop is
    // still transparent.
    co_await Seconds(worldHideDelay);
    EnviromentVisibilityController::Instance->SetEnviromentState(false);
}

} // namespace sawline
