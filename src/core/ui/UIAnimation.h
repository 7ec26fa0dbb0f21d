#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// The base of the one-shot interface animations. Playing one again does not stop it: both run to their ends.
class UIAnimation : public Component {
public:
    using Action = std::function<void()>;

    float animationDuration = 0.35f; // of one phase

    // For pulses.
    float startDelay = 0;
    int repeatCount = 3;
    bool loop = false;
    float loopDelay = 0;

    // Stops all that is playing, without its completion actions.
    void Dispose();

protected:
    // Runs the animation beside the others. It survives deactivation.
    void Initialize(Routine animation);

    // Calls `show` once a frame for one phase, with a time that starts at 0 and stays below 1.
    Routine PlayPhase(std::function<void(float time)> show) const;

private:
    std::vector<RoutineHandle> playing;
};

} // namespace sawline
