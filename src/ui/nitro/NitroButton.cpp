/*
 * Builds the nitro button with its flame and gauge, and drives the idle and active states that do
 * the work. BuildNitroButton has to fill in the parts before the first frame, when the idle state
 * is entered and subscribes to the button. Pause and Resume put a boost aside while something
 * covers the level.
 */
#include "ui/nitro/NitroButton.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "engine/render/Material.h"
#include "persistence/wallet/Inventory.h"
#include "ui/hud/ActionButton.h"
#include "ui/hud/Hud.h"
#include "ui/hud/UnlockableFeatureVisualController.h"
#include "ui/hud/WalletAnimationHandler.h"
#include "ui/kit/Kit.h"
#include "ui/nitro/NitroButtonConfig.h"
#include "ui/panels/OverlayCanvasController.h"
#include "ui/panels/ScreenPoint.h"

namespace sawline {

void NitroButton::Pause()
{
    // Read before the switch to idle, which would make it false. The |= keeps the note through a
    // second Pause: the first stores true, and the next adds false to it.
    isActiveBeforePause |= IsNitroActive();
    stateMachine.EnterState(idleState);
}

void NitroButton::Resume()
{
    // Clears the note as it reads it, so a second Resume does not start another boost.
    if (std::exchange(isActiveBeforePause, false))
        stateMachine.EnterState(activeState);
}

void NitroButton::OnFirstFrame()
{
    stateMachine.EnterState(idleState);
    // Fuel that is obtained, from whatever source, unlocks the feature, so the player can use it
    // before the unlock level.
    Inventory::Shared().nitroFuel.OnDetailedValueChanged.Subscribe(*this, [](float, bool isObtained) {
        if (isObtained && !FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::Nitro))
            FeaturesUnlocker::UnLock(UnLockableFeatureType::Nitro);
    });
}

void NitroButton::OnFrame()
{
    stateMachine.Update();
}

NitroButton& BuildNitroButton(const Hud& hud, const Train& train)
{
    // Not on its place, which is deactivated with the rest of the HUD.
    auto& nitro = hud.overlays.Object().Add<NitroButton>(train);
    nitro.flameVfx = AddUIParticles(hud.nitro, "ui/NitroFlame");

    ActionButton& button = AddActionButton(hud.nitro, UnLockableFeatureType::Nitro,
                                           Config<FeatureLockConfig>().nitroUnlockLevel, "nitro", Tone::Violet);
    // A material of its own, as the active state fades the glow by writing to it.
    button.image->material = std::make_shared<Material>("ui/glow", BlendMode::Alpha);
    button.icon->Object().Add<NitroEffects>(Config<NitroButtonConfig>().bottleMotion);
    button.face->Object().Add<NitroButtonPoint>();
    AddWallet(button.icon->GetTransform(), *button.amount, CurrencyType::Nitro);
    nitro.button = button;

    const Vec2 gaugeSize{340, 60};
    // The offset is half the gauge's size plus a gap: -170 less the gap across, and -30 in height.
    const Place beside = Place::At(Anchor::topLeft, gaugeSize, {-gaugeSize.x / 2 - Space::large, -gaugeSize.y / 2});
    const ProgressBar gauge = AddProgressBar(hud.nitro, beside, Tone::Blue);
    AddIcon(gauge.track, "nitro", Place::At(Anchor::left, Vec2(92), {-Space::tiny, 0}));
    nitro.progressBarFill = gauge.fill;
    nitro.gauge = gauge.track.Object();
    // Only the active state switches the gauge, so it has to start out hidden.
    nitro.gauge->SetActive(false);
    return nitro;
}

} // namespace sawline
