#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/Component.h"

namespace sawline {

// Lets a nitro bottle hover: it bobs, rocks and turns about the pose in which it was created.
class NitroEffects : public Component {
public:
    struct Motion {
        float positionSpeed = 0; // radians per second
        float height = 0;
        float planarRotationSpeed = 0;   // radians per second
        Vec2 planarRotation;             // degrees about x and z
        float verticalRotationSpeed = 0; // degrees per second
    };

    explicit NitroEffects(const Motion& motion) : motion(motion) {}

private:
    void OnCreate() override;
    void OnFrame() override;

    Motion motion;
    Vec3 defaultPosition;
    Vec3 defaultRotation;
    float activeVerticalRotation = 0;
};
BOOST_DESCRIBE_STRUCT(NitroEffects::Motion, (),
                      (positionSpeed, height, planarRotationSpeed, planarRotation, verticalRotationSpeed))

} // namespace sawline
