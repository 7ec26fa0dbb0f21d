/*
 * Switches a train between normal driving and nitro. Both functions go through one helper for the
 * self-driving flags, and set the speed multiplier, smoke, glow and wind effects directly. No
 * state is kept here: it lives in the movement controller, the station, the sounds and the
 * locomotive's parts, so what engaging changes has to be undone by disengaging.
 */
#include "train/nitro/NitroDrive.h"

#include "train/locomotive/Locomotive.h"
#include "train/locomotive/LocomotiveGlow.h"
#include "train/locomotive/LocomotiveSmoke.h"
#include "train/locomotive/LocomotiveVfx.h"
#include "train/movement/TrainMovementController.h"
#include "train/movement/TrainSoundEffectsController.h"
#include "train/nitro/NitroConfig.h"
#include "world/station/SellingStation.h"

namespace sawline {

namespace {

constexpr float glowColorResetDuration = 0.35f;

// Keeps three flags on separate objects together, so that driving, selling and sound agree. The
// station's instance must exist by then.
void SetSelfDriving(const Train& train, bool isOn)
{
    train.movement.ChangeAutoMovementState(isOn);
    SellingStation::Instance->ChangeCollectablesAutoDropState(isOn);
    train.sounds.isNitroActive = isOn;
}

} // namespace

void EngageNitro(const Train& train)
{
    const auto& config = Config<NitroConfig>();
    // Scales the target speed, not the current one: at a multiplier of 2, a target of 5 becomes 10
    // and the train accelerates up to it.
    train.movement.SetSpeedMultiplier(config.SpeedMultiplier);
    SetSelfDriving(train, true);

    Locomotive& locomotive = train.locomotive;
    locomotive.vfx->PlayNitroZoneVfx();
    locomotive.vfx->PlayNitroWindVfx();
    locomotive.SmokeController->SwitchTo(SmokeType::Nitro);
    locomotive.glow->ChangeGlowNoisePowerTo(config.LocomotiveGlowNoisePower);
    locomotive.glow->PlayGlowColorAnimation(config.LocomotiveGlowIntensity, config.LocomotiveGlowSpeed,
                                            config.LocomotiveGlowGradient);
}

void DisengageNitro(const Train& train)
{
    // The train is then usually above its target, so it eases down if the player is still holding,
    // and brakes if not.
    train.movement.ResetSpeedMultiplier();
    SetSelfDriving(train, false);

    Locomotive& locomotive = train.locomotive;
    locomotive.vfx->StopNitroWindVfx();
    locomotive.SmokeController->ResetSmoke();
    locomotive.glow->ResetGlowColor(glowColorResetDuration);
    locomotive.glow->ResetGlowNoisePower();
}

} // namespace sawline
