#pragma once

#include "engine/platform/WallClock.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// The time for timers that must not follow the device's clock. It asks a time server until one answers, and counts on
// from that answer.
class DateTimeService : public KeptSingleton<DateTimeService> {
public:
    // The device's UTC until a server time is known.
    UtcTime DateTimeNow() const;
    // Takes the value as the server's time at this moment.
    void SetDateTimeNow(UtcTime value);
    bool HasServerTime() const { return serverTime.has_value(); }

    Event<> OnServerTimeReceived;

private:
    void OnFirstFrame() override { StartRoutine(RequestServerTime()); }

    Routine RequestServerTime();

    std::optional<UtcTime> serverTime;
    double serverResponseTime = 0; // on the unscaled clock
};

} // namespace sawline
