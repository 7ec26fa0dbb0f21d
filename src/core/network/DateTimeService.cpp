/*
 * Keeps a clock that runs on from one server answer. RequestServerTime asks until TimeIn can read
 * a time, SetDateTimeNow stores that time with the unscaled clock's reading, and DateTimeNow adds
 * what has passed since. Where no time address is configured, TellSystemTime answers instead with
 * the device's UTC.
 */
#include "core/network/DateTimeService.h"

#include "core/config/ServicesConfig.h"
#include "core/network/Requests.h"
#include "core/text/CalendarTime.h"
#include "engine/assets/JsonWriter.h"
#include "engine/platform/Platform.h"

namespace sawline {

namespace {

constexpr float requestTimeout = 10;
constexpr float requestCooldown = 60;

using ServerDate = CalendarTime;

HttpResponse TellSystemTime(const HttpRequest&)
{
    return {.status = 200, .body = ToJson(ServerDate::Of(Platform::Clock().UtcNow())).Write()};
}

std::optional<UtcTime> TimeIn(const HttpResponse& response)
{
    if (!response.IsSuccess())
        return std::nullopt;
    try {
        return FromJson<ServerDate>(JsonValue::Parse(response.body)).ToTime();
    } catch (const DataError&) {
        // A body that cannot be read as a date counts as no answer, so the routine asks again
        // after the cooldown.
        return std::nullopt;
    }
}

} // namespace

UtcTime DateTimeService::DateTimeNow() const
{
    if (!serverTime)
        return Platform::Clock().UtcNow();
    const std::chrono::duration<double> elapsed(Time::UnscaledNow() - serverResponseTime);
    return *serverTime + std::chrono::round<Ticks>(elapsed);
}

void DateTimeService::SetDateTimeNow(UtcTime value)
{
    serverResponseTime = Time::UnscaledNow();
    serverTime = value;
    // Raised last, so a listener that calls DateTimeNow already gets the new time.
    OnServerTimeReceived.Raise();
}

Routine DateTimeService::RequestServerTime()
{
    while (!HasServerTime()) {
        const std::string requestIP =
            AddressOrStandIn(Config<ServicesConfig>().network.timeUrl, "time.php", TellSystemTime);
        HttpResponse response;
        co_await Exchange({.url = requestIP, .timeout = requestTimeout}, response);
        if (const std::optional<UtcTime> time = TimeIn(response))
            SetDateTimeNow(*time);
        // Also waits after a success, and the loop's condition then ends the routine. A time set
        // by another caller during the wait ends it too.
        co_await Seconds(requestCooldown);
    }
}

} // namespace sawline
