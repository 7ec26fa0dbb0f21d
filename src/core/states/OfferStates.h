#pragma once

#include "core/states/StateContinuous.h"

namespace sawline {

// The states of something that is offered from time to time, such as a booster or the kiosk's TNT.

// Waits until it may be offered.
class LockedState : public State {
public:
    explicit LockedState(std::function<void()> onEnter = {}) : onEnter(std::move(onEnter)) {}

    void Enter() override
    {
        if (onEnter)
            onEnter();
    }
    void Exit() override {}
    void Update() override {}

private:
    std::function<void()> onEnter;
};

class OfferState : public StateContinuous {
public:
    using StateContinuous::StateContinuous;
};

class CooldownState : public StateContinuous {
public:
    using StateContinuous::StateContinuous;
};

} // namespace sawline
