/*
 * Plays the locomotive's effects on request: one-shot bursts through Play or the emitter, and
 * lasting ones by switching emission. Two of them also use the glow: the upgrade pulse, a routine
 * that drives glow, scale and smoke from one progress value, and the flash at high speed.
 */
#include "train/locomotive/LocomotiveVfx.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/pools/VfxEmitter.h"
#include "engine/effects/ParticleSystem.h"
#include "train/locomotive/LocomotiveGlow.h"

namespace sawline {

namespace {

constexpr float upgradeSmokeProgress = 0.4f;
constexpr float highSpeedFlashLength = 0.08f;

void SwitchEmission(std::span<const Ref<ParticleSystem>> systems, bool enable)
{
    for (const Ref<ParticleSystem>& system : systems)
        system->isEmissionEnabled = enable;
}

} // namespace

void LocomotiveVfx::OnCreate()
{
    // These systems play all the time, so their emission is turned off at creation and they stay
    // unseen until asked for.
    StopNitroWindVfx();
    ChangeWheelsFireTrailVfxState(false);
}

void LocomotiveVfx::PlayUpgradeAnimation()
{
    upgradeVFX->Play();
    // A second upgrade during a pulse ends the first routine before it restores the scale; the new
    // one sets the scale itself and restores it at its end.
    upgradeAnimation.RestartTask(*this, Pulse());
}

Routine LocomotiveVfx::Pulse()
{
    glow->BeginUpgradePulse();
    bool hasSmoked = false;
    for (float progress : Steps(upgradeAnimationLength)) {
        glow->ShowUpgradePulse(VTween::InOutCubic(VTween::Triangle(progress)));
        GetTransform().SetLocalScale(scaleCurve.Evaluate(progress));
        // The puff comes once, in the first frame past 0.4 of the 0.25 seconds, so after about 0.1
        // seconds. A long frame that jumps from 0.3 to 0.9 still triggers it.
        if (progress > upgradeSmokeProgress && !std::exchange(hasSmoked, true))
            PlayUpgradeSpeedSmokeVfx();
        co_await NextFrame();
    }
    // Puts the size back exactly, whatever value the curve gave last.
    GetTransform().SetLocalScale(1);
}

void LocomotiveVfx::PlayStartMovementSmokeVfx() const
{
    startMovementCircleSmokeVFX->Play();
}

void LocomotiveVfx::PlayUpgradeSpeedSmokeVfx() const
{
    speedUpgradeCircleSmokeVFX->Play();
}

void LocomotiveVfx::PlayHighSpeedVfx() const
{
    const Transform& transform = GetTransform();
    // Half a unit above the locomotive's position and 1.1 units ahead of it, whichever way it
    // faces.
    VfxEmitter::Emit(VfxType::NitroMove, transform.Position() + Axis::up * 0.5f + transform.Forward() * 1.1f);
    glow->SetOverlayColor(Color::white);
    // Restarts the countdown to black, so a repeated burst gets its full 0.08 seconds of white.
    glow->ResetOverlayColor(highSpeedFlashLength);
    PlaySpeedLinesVfx();
}

void LocomotiveVfx::PlaySpeedLinesVfx() const
{
    speedLinesVFX->Play();
}

void LocomotiveVfx::StopSpeedLinesVfx() const
{
    if (speedLinesVFX->IsEmitting())
        speedLinesVFX->Stop();
}

void LocomotiveVfx::PlayNitroWindVfx() const
{
    SwitchEmission(nitroWindVFXs, true);
}

void LocomotiveVfx::StopNitroWindVfx() const
{
    SwitchEmission(nitroWindVFXs, false);
}

void LocomotiveVfx::PlayNitroZoneVfx() const
{
    VfxEmitter::Emit(VfxType::NitroZoneVfx, GetTransform().Position() + Axis::up * 0.1f);
}

void LocomotiveVfx::ChangeWheelsFireTrailVfxState(bool enable) const
{
    SwitchEmission(wheelFireTrailVfxs, enable);
}

} // namespace sawline
