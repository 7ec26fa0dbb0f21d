#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sawline {

class LocomotiveGlow;
class ParticleSystem;

// The locomotive's puffs, streaks and flames, and its pulse after an upgrade.
class LocomotiveVfx : public Component {
public:
    Ref<LocomotiveGlow> glow;
    Curve scaleCurve = 1;

    Ref<ParticleSystem> upgradeVFX;
    Ref<ParticleSystem> startMovementCircleSmokeVFX;
    Ref<ParticleSystem> speedUpgradeCircleSmokeVFX;
    Ref<ParticleSystem> speedLinesVFX;

    // These always play, and are switched by their emission.
    std::vector<Ref<ParticleSystem>> nitroWindVFXs;
    std::vector<Ref<ParticleSystem>> wheelFireTrailVfxs;

    void PlayUpgradeAnimation();
    void PlayStartMovementSmokeVfx() const;
    void PlayUpgradeSpeedSmokeVfx() const;

    // The burst of a start at high speed. Its speed lines go on until they are stopped.
    void PlayHighSpeedVfx() const;
    void PlaySpeedLinesVfx() const;
    void StopSpeedLinesVfx() const;

    void PlayNitroWindVfx() const;
    void StopNitroWindVfx() const;
    void PlayNitroZoneVfx() const;
    void ChangeWheelsFireTrailVfxState(bool enable) const;

private:
    static constexpr float upgradeAnimationLength = 0.25f;

    void OnCreate() override;
    Routine Pulse();

    RoutineSlot upgradeAnimation;
};

} // namespace sawline
