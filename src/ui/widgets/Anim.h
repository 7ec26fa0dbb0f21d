#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace sawline {

// Flies its object from one point to another on an arc, to try out a curve.
class Anim : public Component {
public:
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    Curve offsetCurve; // the swerve to the right, over the progress

    static Vec3 Rotate90CW(Vec3 vector) { return {vector.y, -vector.x, 0}; }
    static Vec3 Rotate90CCW(Vec3 vector) { return {-vector.y, vector.x, 0}; }

    void Animate() { StartRoutine(Fly()); }

private:
    void OnFirstFrame() override { Animate(); }

    Routine Fly();
};

} // namespace sawline
