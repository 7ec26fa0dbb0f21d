/*
 * Builds rotations from angles, axes and directions, and reads angles back from them. Degrees are
 * turned into radians on the way in and back on the way out. Directions are normalised first where
 * a unit vector is needed, and a zero vector then leads to no rotation.
 */
#include "engine/math/Rotation.h"

namespace sawline {

namespace {

float WrapDegrees(float radians)
{
    // Angles from asin and atan2 can be negative: -90 degrees reads back as 270.
    const float degrees = radians * radiansToDegrees;
    if (degrees >= 0)
        return degrees;
    // A rounding error just below zero must not read back as a full turn.
    return degrees > -1e-3f ? 0 : degrees + 360;
}

} // namespace

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Normalized(axis);
    return direction == Vec3(0) ? Quat() : glm::angleAxis(degrees * degreesToRadians, direction);
}

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * degreesToRadians;
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The columns are the turned axes, and a positive pitch tips +z down, hence the minus. The
    // clamp keeps rounding from handing asin a value beyond 1.
    const float sinPitch = Clamp(-axes[2].y, -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll turn about the same axis: it all counts as yaw.
    if (std::abs(sinPitch) > 0.999999f)
        return {WrapDegrees(Sign(sinPitch) * pi / 2), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {WrapDegrees(std::asin(sinPitch)), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {};
    // The cross product is zero when up is parallel to the view, and then any roll will do.
    const Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0))
        return FromToRotation(Axis::forward, z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite directions both parts of the quaternion below shrink to zero and leave no axis,
    // so a half turn about a perpendicular one is made instead.
    if (cosine < -0.999999f) {
        // Up without its part along from; nothing is left when from is itself vertical.
        const Vec3 axis = Normalized(Axis::up - from * from.y);
        return AngleAxis(180, axis == Vec3(0) ? Axis::right : axis);
    }
    // Adding 1 to the cosine and normalising halves the angle, which is what a quaternion stores.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Vec3 a, Vec3 b)
{
    // Needs no unit vectors, and stays precise near 0 and 180 degrees, where an arc cosine does
    // not.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * radiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    return AngleBetween(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

} // namespace sawline
