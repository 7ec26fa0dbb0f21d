#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Time.h"

namespace sawline {

// Spins a saw.
class SawAnimation : public Component {
private:
    static constexpr float rotationSpeed = 270; // degrees per second

    void OnFrame() override { GetTransform().Rotate(Axis::up, -rotationSpeed * Time::Delta()); }
};

} // namespace sawline
