/*
 * Switches the chimney's looks on and off through the emission rates of their particle systems,
 * and adapts the shown look to the locomotive's speed in each frame. Initialize has to come first,
 * because Enable and Disable work on the emitters it gathers.
 */
#include "train/locomotive/LocomotiveSmoke.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Math.h"
#include "train/locomotive/Locomotive.h"

namespace sawline {

void LocomotiveSmoke::Initialize(Locomotive& source)
{
    locomotive = source;
    // The rates are noted before Disable can overwrite them with 0; Enable and the frame update
    // restore them from here.
    for (ParticleSystem* system : Object().AllInChildren<ParticleSystem>(Search::All))
        vfxs.push_back({system, system->settings.rateOverTime, system->settings.rateOverDistance});
}

void LocomotiveSmoke::Enable()
{
    isShown = true;
    // Only the rate over distance returns here. The rate over time depends on the speed, so the
    // next frame sets it.
    for (const Emitter& emitter : vfxs)
        emitter.system->settings.rateOverDistance = emitter.defaultRateOverDistance;
}

void LocomotiveSmoke::Disable()
{
    isShown = false;
    for (const Emitter& emitter : vfxs) {
        emitter.system->settings.rateOverTime = 0;
        emitter.system->settings.rateOverDistance = 0;
    }
}

void LocomotiveSmoke::OnFrame()
{
    if (isShown)
        UpdateVfxEmissionSettings();
}

void LocomotiveSmoke::UpdateVfxEmissionSettings() const
{
    const float speed = locomotive->Speed();
    // With a deviation of 2, a speed of 5 gives a drift of 3 and a speed of 1 gives 0, so the
    // plume never drifts backwards.
    const Vec3 drift = locomotive->GetTransform().Forward() * Clamp(speed - smokeDeviation, 0, speed);
    for (const Emitter& emitter : vfxs) {
        ParticleSettings& settings = emitter.system->settings;
        settings.rateOverTime = speed == 0 ? 0 : emitter.defaultRateOverTime;
        // Only x and z follow the train; y keeps the system's own rise.
        if (settings.velocityOverLifetime)
            settings.velocityOverLifetime = Vec3(drift.x, settings.velocityOverLifetime->y, drift.z);
    }
}

void LocomotiveSmokeController::OnCreate()
{
    // Every smoke must know its emitters before ResetSmoke, or disabling the other looks would
    // find nothing to silence.
    ApplyForAllSmokes([&](LocomotiveSmoke& smoke) { smoke.Initialize(*locomotive); });
    ResetSmoke();
}

void LocomotiveSmokeController::SwitchTo(SmokeType type)
{
    ApplyForAllSmokes([&](LocomotiveSmoke& smoke) { smoke.Type == type ? smoke.Enable() : smoke.Disable(); });
}

void LocomotiveSmokeController::ApplyForAllSmokes(const std::function<void(LocomotiveSmoke&)>& action) const
{
    if (action)
        for (const Ref<LocomotiveSmoke>& smoke : smokes)
            action(*smoke);
}

} // namespace sawline
