#pragma once

#include "engine/platform/WallClock.h"
#include "engine/scene/Time.h"

namespace sawline::playtest {

// A device clock that starts at the same moment in every run and moves only with the frames.
class VirtualClock : public WallClock {
public:
    // The game seeds its generator from the clock, so a seed shifts the milliseconds and the ticks as well.
    explicit VirtualClock(int seed) : start(origin + seed * (std::chrono::seconds(1) + Ticks(10'001))) {}

    UtcTime UtcNow() const override
    {
        return start + std::chrono::round<Ticks>(std::chrono::duration<double>(Time::UnscaledNow()));
    }
    std::chrono::seconds ZoneOffset() const override { return {}; }

private:
    static constexpr UtcTime origin = std::chrono::sys_days(std::chrono::year(2026) / 1 / 5) + std::chrono::hours(12);

    UtcTime start;
};

} // namespace sawline::playtest
