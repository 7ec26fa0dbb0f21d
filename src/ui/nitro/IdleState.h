#pragma once

#include "core/animation/CurveAnimation.h"
#include "core/states/State.h"
#include "engine/scene/Routine.h"

namespace sawline {

class NitroButton;

namespace Nitro {

// Nitro is off. While there is fuel, the button calls for attention now and then.
class IdleState : public State, public Tracked {
public:
    explicit IdleState(NitroButton& owner) : owner(owner) {}

    void Enter() override;
    void Exit() override;
    void Update() override {}

private:
    void OnClick();
    Routine CallForAttention();

    NitroButton& owner;
    RoutineSlot attentionLoop;
    CurveAnimation::Cache attentionCache;
};

} // namespace Nitro

} // namespace sawline
