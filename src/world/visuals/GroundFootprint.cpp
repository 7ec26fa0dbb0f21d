/*
 * Projects the far corners of a camera's view onto the plane y = 0 and tests points against the
 * resulting four-sided shape. The corners must stay in order around it, as Contains joins each to
 * the one before.
 */
#include "world/visuals/GroundFootprint.h"

#include "engine/render/Camera.h"

namespace sawline {

GroundFootprint::GroundFootprint(const Camera& camera)
{
    const Vec3 eye = camera.GetTransform().Position();
    std::ranges::transform(camera.FrustumCorners(camera.farClip), corners.begin(), [eye](Vec3 corner) {
        const Vec3 sight = Normalized(corner - eye);
        // From a height of 10, a sight with y at -0.5 lands after 20 units.
        const float distance = sight.y < 0 ? std::max(-eye.y / sight.y, 0.0f) : 0;
        return Vec2(eye.x, eye.z) + Vec2(sight.x, sight.z) * distance;
    });
}

bool GroundFootprint::Contains(Vec2 point) const
{
    bool isInside = false;
    Vec2 from = corners.back();
    for (Vec2 to : corners) {
        // An edge counts if it spans the point's y and crosses it at a greater x; an odd number
        // means inside. Level edges fail the test, so the division is never by zero.
        if ((point.y < from.y) != (point.y < to.y))
            isInside ^= point.x < to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y);
        from = to;
    }
    return isInside;
}

void GroundFootprint::Expand(float distance)
{
    const Vec2 middle = Middle();
    for (Vec2& corner : corners)
        corner += Normalized(corner - middle) * distance;
}

} // namespace sawline
