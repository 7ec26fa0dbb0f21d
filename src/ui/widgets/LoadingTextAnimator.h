#pragma once

#include "engine/canvas/text/Text.h"

namespace sawline {

// Counts up the dots after "LOADING" while it is enabled, and goes on where it left off.
class LoadingTextAnimator : public Component {
public:
    Ref<Text> animatedTextField;

private:
    void OnEnable() override { textAnimation.Restart(*this, Animate()); }
    void OnDisable() override { textAnimation.Stop(); }

    Routine Animate();

    size_t activeStageIndex = 0;
    RoutineSlot textAnimation;
};

} // namespace sawline
