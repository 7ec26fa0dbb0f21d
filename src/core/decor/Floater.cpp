/*
 * Moves an object in a circle around its base position, with the amplitude as radius and the
 * timing offset as a phase in radians.
 */
#include "core/decor/Floater.h"

namespace sawline {

void Floater::SetTimingOffset(float newTimingOffset)
{
    timingOffset = newTimingOffset;
    IsTimingOffsetSet = true;
}

void Floater::OnFrame()
{
    // The angle comes from the clock and not from the last position, so uneven frames cause no
    // drift.
    const float angle = Time::Now() * speed + timingOffset;
    GetTransform().SetLocalPosition(basePosition + Vec3(std::sin(angle), std::cos(angle), 0) * amplitude);
}

} // namespace sawline
