#pragma once

#include <chrono>
#include <cstdint>

namespace sawline {

// Calendar time counts ticks of 100 ns, which spans the years 1 to 9999 with room to spare.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

// The device's date and time of day, which the player can change at will.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual UtcTime UtcNow() const = 0;
    // How far the device's time zone is ahead of UTC.
    virtual std::chrono::seconds ZoneOffset() const = 0;

    LocalTime LocalNow() const { return LocalTime(UtcNow().time_since_epoch() + ZoneOffset()); }
};

// The operating system's clock and time zone.
class SystemClock : public WallClock {
public:
    UtcTime UtcNow() const override;
    std::chrono::seconds ZoneOffset() const override;
};

} // namespace sawline
