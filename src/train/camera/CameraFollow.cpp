/*
 * Places the camera at a fixed offset from the locomotive, pulled farther back along its view as
 * level progress rises. BuildCameraRig sets the pitch and the offset once; after that the position
 * chases its target each late frame, and the lens is refitted to the screen.
 */
#include "train/camera/CameraFollow.h"

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "progression/levels/ProgressTracker.h"
#include "train/camera/CameraShaderParamsUpdater.h"
#include "train/locomotive/Locomotive.h"

namespace sawline {

namespace {

constexpr float smoothTime = 0.25f;
const Vec2 cameraZoomRange{0, 6.6f};

// One step of a critically damped spring.
Vec3 SmoothDamp(Vec3 position, Vec3 target, Vec3& velocity)
{
    // The rate is 2 / 0.25 = 8 per second, so at 60 frames a second about 88% of the gap is left
    // after one frame that starts at rest. The exponential keeps the step stable on long frames.
    constexpr float omega = 2 / smoothTime;
    const float decay = std::exp(-omega * Time::Delta());
    const Vec3 gap = position - target;
    const Vec3 drift = (velocity + omega * gap) * Time::Delta();
    velocity = (velocity - omega * drift) * decay;
    return target + (gap + drift) * decay;
}

} // namespace

void CameraFollow::OnFirstFrame()
{
    // Jumps straight to the target, or the level would open with the camera gliding in from where
    // it was built.
    GetTransform().SetPosition(GetTargetPosition());
}

void CameraFollow::OnLateFrame()
{
    GetTransform().SetPosition(SmoothDamp(GetTransform().Position(), GetTargetPosition(), velocity));
    FitLensToScreen();
}

Vec3 CameraFollow::GetTargetPosition() const
{
    // Halfway through the level the camera stands 3.3 farther back than at the start.
    const float zoom = Lerp(cameraZoomRange.x, cameraZoomRange.y, ProgressTracker::Instance->LocalProgress());
    return locomotive->GetTransform().Position() + offset - GetTransform().Forward() * zoom;
}

void CameraFollow::FitLensToScreen() const
{
    const auto& config = Config<CameraConfig>();
    auto& camera = Object().Get<Camera>();
    // The width is what stays fixed, so a narrower screen gets a taller view. With the default
    // config and an aspect of 0.5, half the height is 10 at distance 30, which gives a field of
    // view of about 37 degrees.
    const float halfHeight = config.viewWidth / 2 / camera.Aspect();
    camera.fieldOfView = 2 * std::atan(halfHeight / config.distance) * radiansToDegrees;
}

void BuildCameraRig(Camera& camera, Locomotive& locomotive)
{
    const auto& config = Config<CameraConfig>();
    camera.GetTransform().SetEulerAngles({config.pitch, 0, 0});

    auto& follow = camera.Object().Add<CameraFollow>();
    follow.locomotive = locomotive;
    // Forward() already includes the pitch set above, so the rotation has to come first.
    follow.offset = config.focusOffset - camera.GetTransform().Forward() * config.distance;

    camera.Object().Parent()->AddChildWith<CameraShaderParamsUpdater>("CameraGroundProjection").mainCamera = camera;
}

} // namespace sawline
