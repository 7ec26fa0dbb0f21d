/*
 * Carries a play's progress from 0 to 1 and runs its callbacks, leaving the drawing to
 * HandleUpdate.
 */
#include "core/animation/CustomAnimation.h"

namespace sawline {

void CustomAnimation::OnStart(CustomAnimationCache& cache) const
{
    if (HasToResetProgressOnStart)
        cache.Progress = 0;
    OnUpdate(cache, 0);
}

bool CustomAnimation::OnUpdate(CustomAnimationCache& cache, float deltaTime) const
{
    if (cache.Progress > 1)
        return true;

    HandleUpdate(cache);
    // Emptied before it is called, so it runs once and may set a successor.
    if (const auto onFirstFrame = std::exchange(cache.OnFirstFrame, nullptr))
        onFirstFrame();

    // At 0.2 a step, 0.9 is clamped to 1 so that the curve's end gets drawn. From exactly 1 the
    // sum of 1.2 is kept, and the next call reports the end. A duration of 0 steps straight from 0
    // to 1.
    const float advanced = cache.Progress + (duration > 0 ? deltaTime / duration : 1);
    cache.Progress = cache.Progress == 1 ? advanced : Clamp01(advanced);
    return false;
}

void CustomAnimation::OnFinalize(CustomAnimationCache& cache) const
{
    cache.Progress = 0;
    // A copy, since the callback may well set the next play's.
    if (const auto onComplete = cache.OnComplete)
        onComplete();
}

} // namespace sawline
