#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Makes its object breathe around scale 1.
class SinScaler : public Component {
public:
    SinScaler(float speed, Vec3 deformation) : speed(speed), deformation(deformation) {}

    float speed; // radians per second
    Vec3 deformation;
    float timeOffset = 0; // radians

private:
    void OnFrame() override
    {
        GetTransform().SetLocalScale(1.0f + deformation * std::cos(Time::Now() * speed + pi / 2 + timeOffset));
    }
};

} // namespace sawline
