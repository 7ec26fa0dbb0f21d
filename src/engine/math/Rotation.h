#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace sawline {

// Starts as no rotation. All angles here are degrees; a positive yaw turns +z to +x.
using Quat = glm::quat;

Quat AngleAxis(float degrees, Vec3 axis);

// Euler angles apply z, then x, then y, and read back in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// Turns +z to `forward`, keeping +y as near to `up` as it can. No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::up);

// The shortest turn between two directions. An exact reversal turns about up where it can.
Quat FromToRotation(Vec3 from, Vec3 to);

// The short way round, with t clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);

float AngleBetween(Vec3 a, Vec3 b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

} // namespace sawline
