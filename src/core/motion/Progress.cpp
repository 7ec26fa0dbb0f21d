/*
 * Advances animation progress by the frame time, for the loops over Steps and Phase.
 */
#include "core/motion/Progress.h"

#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace sawline {

void Helpers::UpdateProgress(float& progress, float duration, bool isUnclamped)
{
    const float step = duration == 0 ? 1 : Time::Delta() / duration;
    // The comparison with exactly 1 is reliable because the clamp stops there.
    progress = progress == 1 && isUnclamped ? 1 + step : Clamp01(progress + step);
}

Steps& Steps::operator++()
{
    // Read before the update, so the loop body still sees the frame at 1 and the loop ends on the
    // increment after it.
    isOver = progress >= 1;
    Helpers::UpdateProgress(progress, duration, false);
    return *this;
}

Phase& Phase::operator++()
{
    elapsed += Time::Delta();
    return *this;
}

} // namespace sawline
