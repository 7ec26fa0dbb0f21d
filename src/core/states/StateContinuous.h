#pragma once

#include "core/states/State.h"

#include <functional>

namespace sawline {

// A state with a timer. Its progress runs on past 1: ending the state is up to the machine's transitions.
class StateContinuous : public State {
public:
    // Any of the callbacks may be empty.
    StateContinuous(float duration, std::function<void()> onEnter, std::function<void(float progress)> onUpdate,
                    std::function<void()> onExit);

    void Enter() override;
    void Exit() override;
    void Update() override;

    float duration; // seconds
    float progress = 0;

private:
    std::function<void()> onEnter;
    std::function<void(float)> onUpdate;
    std::function<void()> onExit;
};

} // namespace sawline
