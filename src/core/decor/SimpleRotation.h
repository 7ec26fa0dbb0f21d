#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Spins its object at a constant rate.
class SimpleRotation : public Component {
public:
    explicit SimpleRotation(Vec3 rotationSpeed) : rotationSpeed(rotationSpeed) {}

    Vec3 rotationSpeed; // degrees per second about each local axis

private:
    void OnCreate() override { rotation = GetTransform().LocalEulerAngles(); }
    void OnFrame() override;

    Vec3 rotation{0};
};

} // namespace sawline
