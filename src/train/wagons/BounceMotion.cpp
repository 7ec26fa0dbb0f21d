/*
 * Slides the object along its forward axis by sampling one curve in two ways: by the clock while
 * the reported distance is zero, by the distance itself while it is positive. All movement happens
 * in Bounce, which the wagon's motion event calls, so the event has to keep coming with 0 for the
 * tremble to go on. Each call also adds one frame's time to the blend.
 */
#include "train/wagons/BounceMotion.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "train/wagons/WagonWeapon.h"

namespace sawline {

namespace {

const Vec3 idlingBasePosition{0, 0.91f, -0.08f};
constexpr float idlingPositiveOffset = 0.08f;
constexpr float idlingNegativeOffset = 0.02f;
constexpr float idlingInterval = 0.3f;

const Vec3 busyBasePosition{0, 0.91f, 0.1f};
constexpr float busyPositiveOffsetMin = 0.1f;
constexpr float busyPositiveOffsetMax = 0.31f;
constexpr float busyNegativeOffset = 0.1f;
constexpr float bounceLength = 2;

constexpr float blendDuration = 0.1f;

Vec3 Stroke(float bounce, float positiveOffset, float negativeOffset)
{
    return Axis::forward * (bounce * (bounce >= 0 ? positiveOffset : negativeOffset));
}

} // namespace

void BounceMotion::OnCreate()
{
    motionSender->OnMotionApplied.Subscribe(*this, &BounceMotion::Bounce);
    idlingDesync = Random::Value();
}

void BounceMotion::Bounce(float moveDistance)
{
    distanceTraveled = Repeat(distanceTraveled + moveDistance, bounceLength);
    // A change of state blends from wherever the saw is now, so it doesn't jump.
    if (isBusy ? moveDistance == 0 : moveDistance > 0) {
        isBusy = !isBusy;
        blendStartPosition = GetTransform().LocalPosition();
        blendProgress = 0;
    }
    GetTransform().SetLocalPosition(
        Lerp(blendStartPosition, isBusy ? BusyPosition() : IdlingPosition(), blendProgress));
    blendProgress = Clamp01(blendProgress + Time::Delta() / blendDuration);
}

Vec3 BounceMotion::BusyPosition() const
{
    // The lowest level gives 0 and a reach of 0.1, the top level 1 and 0.31. The backward stroke
    // is the same for all.
    const float bouncePower =
        InverseLerp(1, static_cast<float>(WagonWeapon::LevelsCount()), static_cast<float>(motionSender->Level()));
    const float reach = Lerp(busyPositiveOffsetMin, busyPositiveOffsetMax, bouncePower);
    return busyBasePosition +
           Stroke(bouncePattern.Evaluate(distanceTraveled / bounceLength), reach, busyNegativeOffset);
}

Vec3 BounceMotion::IdlingPosition() const
{
    // The random shift keeps the saws from trembling in step.
    const float phase = Repeat(Time::Now() + idlingDesync, idlingInterval) / idlingInterval;
    return idlingBasePosition + Stroke(bouncePattern.Evaluate(phase), idlingPositiveOffset, idlingNegativeOffset);
}

} // namespace sawline
