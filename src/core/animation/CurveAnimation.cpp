/*
 * Moves, scales or turns a transform by curves multiplied with an offset. OnStart settles the
 * default value, HandleUpdate combines it with the curve on each frame, and OnFinalize writes the
 * resting value.
 */
#include "core/animation/CurveAnimation.h"

namespace sawline {

void CurveAnimation::OnStart(CustomAnimationCache& cache) const
{
    Vec3& defaultValue = static_cast<Cache&>(cache).DefaultValue;
    // Settled before the base call, which draws the first frame from it. A default reset means 1
    // on each axis for scale and 0 for position and rotation; ByAnimationLastValue leaves what the
    // cache already holds.
    if (ResetType == ResetTypeID::Default)
        defaultValue = Vec3(parameter == AnimatingParameter::Scale ? 1 : 0);
    else if (ResetType == ResetTypeID::ByCachedValueOnStart)
        defaultValue = Read(*cache.Transform);
    CustomAnimation::OnStart(cache);
}

void CurveAnimation::OnFinalize(CustomAnimationCache& cache) const
{
    // The completion callback still sees the last animated value, and may reuse the cache.
    const Ref<Transform> transform = cache.Transform;
    // Worked out before the callback, which could start another play with this cache and so change
    // its DefaultValue.
    const Vec3 restingValue =
        ResetType == ResetTypeID::ByAnimationLastValue ? Evaluate(1) : static_cast<Cache&>(cache).DefaultValue;
    CustomAnimation::OnFinalize(cache);
    Write(*transform, restingValue);
}

void CurveAnimation::HandleUpdate(CustomAnimationCache& cache) const
{
    const Vec3 defaultValue = static_cast<Cache&>(cache).DefaultValue;
    Write(*cache.Transform, CombineWithDefault(useType, defaultValue, Evaluate(cache.Progress)));
}

// An offset of (1, 2, 1) and a curve value of 0.5 give (0.5, 1, 0.5). With separate axes each
// component has its own curve.
Vec3 CurveAnimation::Evaluate(float progress) const
{
    if (isSeparateAxis)
        return offset * Vec3(curveX.Evaluate(progress), curveY.Evaluate(progress), curveZ.Evaluate(progress));
    return offset * curve.Evaluate(progress);
}

Vec3 CurveAnimation::Read(const Transform& transform) const
{
    switch (parameter) {
    case AnimatingParameter::Position:
        return transform.LocalPosition();
    case AnimatingParameter::Scale:
        return transform.LocalScale();
    case AnimatingParameter::Rotation:
        break;
    }
    return transform.EulerAngles();
}

void CurveAnimation::Write(Transform& transform, Vec3 value) const
{
    switch (parameter) {
    case AnimatingParameter::Position:
        return transform.SetLocalPosition(value);
    case AnimatingParameter::Scale:
        return transform.SetLocalScale(value);
    case AnimatingParameter::Rotation:
        return transform.SetEulerAngles(value);
    }
}

} // namespace sawline
