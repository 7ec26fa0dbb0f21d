#pragma once

#include "core/animation/CurveAnimation.h"
#include "core/states/State.h"
#include "engine/scene/Routine.h"

namespace sawline {

class NitroButton;

namespace Nitro {

// Nitro is on, and burns fuel until the tank is empty or the button is pressed again.
class ActiveState : public State, public Tracked {
public:
    explicit ActiveState(NitroButton& owner) : owner(owner) {}

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    void OnClick();
    void ShowButtonBurning(bool isBurning);
    Routine FadeGlowPower(float target) const;

    NitroButton& owner;
    float fuelAmountOnStart = 0;
    float timeSinceEnter = 0;
    RoutineSlot glowPowerAnimation;
    CurveAnimation::Cache switchCache;
};

} // namespace Nitro

} // namespace sawline
