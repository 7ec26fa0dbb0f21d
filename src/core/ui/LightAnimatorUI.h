#pragma once

#include "engine/canvas/CanvasGroup.h"

namespace sawline {

// Turns two layers of light rays behind a reward and lets each flicker in its own rhythm, while it is enabled.
class LightAnimatorUI : public Component {
public:
    Ref<CanvasGroup> forwardLight;
    Ref<CanvasGroup> backwardLight;
    float rotationAnimationDuration = 10;
    Vec3 startRotation{0};

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

    Routine Turn(Ref<CanvasGroup> light) const;
};

} // namespace sawline
