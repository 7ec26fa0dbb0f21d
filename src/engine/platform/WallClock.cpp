/*
 * Reads the system clock, rounded down to whole ticks, and the zone offset in force now, daylight
 * saving included.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace sawline {

UtcTime SystemClock::UtcNow() const
{
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::ZoneOffset() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

} // namespace sawline
