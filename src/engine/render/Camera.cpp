/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras. The
 * conversions and the projection all rest on the half size of the view at a distance, and on the
 * object's position and rotation; its scale plays no part. The list is in the order of enabling,
 * so the main camera is the one enabled earliest among those without a target texture. Drawing is
 * left to a painter that is made on the first draw and then kept.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/CameraPainter.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sawline {

namespace {

std::vector<Camera*>& Enabled()
{
    // Made on first use, so it exists however early a camera is enabled.
    static std::vector<Camera*> enabled;
    return enabled;
}

} // namespace

Camera* Camera::Main()
{
    const auto found = std::ranges::find_if(Enabled(), [](const Camera* camera) { return !camera->targetTexture; });
    return found != Enabled().end() ? *found : nullptr;
}

const std::vector<Camera*>& Camera::AllEnabled()
{
    return Enabled();
}

Vec2Int Camera::PixelSize() const
{
    return targetTexture ? Vec2Int(targetTexture->width, targetTexture->height) : Screen::Size();
}

float Camera::Aspect() const
{
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::ViewProjection() const
{
    // A perspective projection is defined by its extent on the near plane. An orthographic one has
    // the same extent at every distance.
    const Vec2 half = HalfViewSize(nearClip);
    const Mat4 projection = isOrthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                           : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    return projection * WorldToView();
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 view = WorldToView() * Vec4(world, 1);
    const Vec2 half = HalfViewSize(view.z);
    // In an orthographic view of size 5, a point 2.5 above the middle gives 2.5 / 5 * 0.5 + 0.5 =
    // 0.75. At distance 0 a perspective view has no size, and the check avoids dividing by it.
    // Behind a perspective camera the half size is negative and the point comes out mirrored; its
    // negative z tells.
    return {half.y == 0 ? Vec2(0) : Vec2(view) / half * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Vec3 view((Vec2(viewport) * 2.0f - 1.0f) * HalfViewSize(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const
{
    // Going through a point on each clip plane serves both projections: perspective rays spread
    // out, orthographic ones run parallel.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

std::array<Vec3, 4> Camera::FrustumCorners(float distance) const
{
    return {ViewportToWorldPoint({0, 0, distance}), ViewportToWorldPoint({0, 1, distance}),
            ViewportToWorldPoint({1, 1, distance}), ViewportToWorldPoint({1, 0, distance})};
}

void Camera::Draw()
{
    if (!painter)
        painter = std::make_shared<CameraPainter>();
    painter->Paint(*this);
}

void Camera::OnEnable()
{
    Enabled().push_back(this);
}

void Camera::OnDisable()
{
    std::erase(Enabled(), this);
}

Mat4 Camera::WorldToView() const
{
    // The inverse of the object's placement: first the move back to the origin, then the opposite
    // rotation. The conjugate is the inverse only for a quaternion of length 1.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetTransform().Rotation())), -GetTransform().Position());
}

Vec2 Camera::HalfViewSize(float distance) const
{
    const float height = isOrthographic ? orthographicSize : distance * std::tan(fieldOfView / 2 * degreesToRadians);
    return {height * Aspect(), height};
}

} // namespace sawline
