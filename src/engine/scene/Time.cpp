/*
 * Advances the game clock and the unscaled clock, with a small floor that keeps both deltas above
 * zero.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace sawline {

void Time::BeginFrame(double elapsed)
{
    constexpr float minDelta = 1e-6f;
    unscaledDelta = std::max(static_cast<float>(elapsed), minDelta);
    // At scale 0.5, a frame of 0.4 seconds gives 0.05.
    delta = std::max(std::min(unscaledDelta, maxDelta) * scale, minDelta);
    unscaledNow += elapsed;
    now += delta;
    ++frameCount;
}

void Time::BeginHeldFrame(double elapsed)
{
    const double heldAt = now;
    BeginFrame(elapsed);
    now = heldAt;
}

void Time::PassInBackground(double elapsed)
{
    unscaledNow += elapsed;
}

} // namespace sawline
