#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Keeps its object's forward axis pointing back along the main camera's view.
class RotatorToCamera : public Component {
public:
    Vec3 overridenRotation{0}; // fixed Euler angles; an axis left at 0 follows the camera

private:
    void OnFrame() override;
};

} // namespace sawline
