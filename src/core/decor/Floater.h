#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Lets its object drift in a small upright circle around the place where it was created.
class Floater : public Component {
public:
    Floater(float speed, float amplitude) : speed(speed), amplitude(amplitude) {}

    // Staggers floaters that stand side by side.
    void SetTimingOffset(float newTimingOffset);

    float speed; // radians per second
    float amplitude;
    float timingOffset = 0; // radians
    bool IsTimingOffsetSet = false;

private:
    void OnCreate() override { basePosition = GetTransform().LocalPosition(); }
    void OnFrame() override;

    Vec3 basePosition{0};
};

} // namespace sawline
