#include "core/framerate/FpsProfilingService.h"

#include "engine/platform/Platform.h"

namespace sawline {

float FpsProfilingService::Band::Get() const
{
    return Platform::Prefs().GetFloat(key);
}

void FpsProfilingService::Band::Set(float seconds) const
{
    Platform::Prefs().SetFloat(key, seconds);
}

void FpsProfilingService::Clear()
{
    for (const Band& band : bands)
        band.Set(0);
}

void FpsProfilingService::OnFrame()
{
    // Game time is capped per frame and would never reach the slowest bands.
    const float frameTime = Time::UnscaledDelta();
    const auto band = std::ranges::find_if(bands, [&](const Band& each) { return frameTime > each.threshold; });
    if (band != bands.end())
        band->Set(band->Get() + frameTime);
}

} // namespace sawline
