#include "targeting/remote/KXRequest.h"

#include "core/text/CalendarTime.h"

#include <fmt/core.h>

namespace sawline {

std::string FormatRequestTime(LocalTime time)
{
    const auto [year, month, day, hour, minute, second] = CalendarTime::Of(UtcTime(time.time_since_epoch()));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", month, day, year, hour, minute, second);
}

std::optional<LocalTime> CreationTimeOf(const KXRequest& request)
{
    const JsonValue* value = request.Find(KXKeys::time);
    const std::string* text = value ? value->As<std::string>() : nullptr;
    const std::optional<CalendarTime> fields = text ? CalendarTime::Parse(*text, "M/d/y h:m:s") : std::nullopt;
    const std::optional<UtcTime> time = fields ? fields->ToTime() : std::nullopt;
    return time ? std::optional(LocalTime(time->time_since_epoch())) : std::nullopt;
}

} // namespace sawline
