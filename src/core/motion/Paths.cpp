/*
 * Computes points on motion paths. The damped approach depends on the frame time and is meant to
 * be fed its own last result each frame, while the others depend on their arguments alone.
 */
#include "core/motion/Paths.h"

#include "engine/scene/Time.h"

namespace sawline::Helpers {

Vec3 GetPositionWithDamping(Vec3 start, Vec3 target, float time, float& speed)
{
    constexpr float shortestTime = 0.01f;
    constexpr float arrivalDistance = 0.01f;

    if (time < shortestTime)
        return target;
    const float distance = glm::distance(start, target);
    // Counts as arrived: the point stays put instead of snapping to the target, and speed keeps
    // the caller's old value. This also keeps the division by distance below away from zero.
    if (distance < arrivalDistance)
        return start;

    speed = distance / time;
    // A frame longer than the time constant would carry the point past its target.
    if (Time::Delta() >= time)
        return target;
    // Covers the share Delta / time of what is left. With 10 units to go, a time of 0.5 and a
    // frame of 0.1, the speed is 20 and the point moves 2.
    return start + (target - start) / distance * speed * Time::Delta();
}

Vec3 GetPositionOnParabola(Vec3 start, Vec3 end, float height, float t)
{
    // The added height is 0 at both ends and largest at t = 0.5, where 4 * 0.5 * 0.5 is 1.
    return Lerp(start, end, t) + Vec3(0, 4 * height * t * (1 - t), 0);
}

Vec3 GetSpiralPoint(float progress, float ringsAmount, float radius, float startAngle)
{
    const float angle = 2 * ringsAmount * pi * progress + startAngle;
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float time)
{
    return Lerp(Lerp(p0, p1, time), Lerp(p1, p2, time), time);
}

Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float time)
{
    return GetBezierPoint(Lerp(p0, p1, time), Lerp(p1, p2, time), Lerp(p2, p3, time), time);
}

} // namespace sawline::Helpers
