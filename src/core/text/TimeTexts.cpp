/*
 * Writes countdowns and stored timestamps, and reads the timestamps back. Reading is looser than
 * the shape check: DeserializeTime ignores fields after the sixth, while IsCustomDateFormat wants
 * exactly six, each with a limited number of digits.
 */
#include "core/text/TimeTexts.h"

#include "core/text/CalendarTime.h"
#include "engine/math/Format.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <fmt/core.h>

namespace sawline::Helpers {
namespace {

constexpr std::size_t timestampFields = 6;

std::vector<std::string_view> SplitAtDashes(std::string_view text)
{
    std::vector<std::string_view> fields;
    // Each start lies one past the dash that ended the last field. Without a further dash the
    // length is larger than what is left, so substr takes the rest and the loop ends. "5-" gives
    // "5" and an empty field, and an empty text gives one empty field.
    for (std::size_t start = 0; start <= text.size(); start += fields.back().size() + 1)
        fields.push_back(text.substr(start, text.find('-', start) - start));
    return fields;
}

bool IsNumber(std::string_view field, std::size_t minDigits, std::size_t maxDigits)
{
    return field.size() >= minDigits && field.size() <= maxDigits &&
           field.find_first_not_of("0123456789") == std::string_view::npos;
}

std::optional<UtcTime> ParseTimestamp(std::string_view text)
{
    const std::vector<std::string_view> fields = SplitAtDashes(text);
    if (fields.size() < timestampFields)
        return std::nullopt;
    // -1 is outside the range of each field in ToTime, so one unreadable number turns down the
    // whole text.
    const auto number = [&](std::size_t field) { return ParseInt(fields[field]).value_or(-1); };
    return CalendarTime{number(0), number(1), number(2), number(3), number(4), number(5)}.ToTime();
}

} // namespace

std::string SecondsToTimerFormat(int seconds)
{
    // 3725 seconds are 62 minutes and 5 seconds; the hour drops out and "02:05" remains.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string SecondsToDefaultFormat(int seconds)
{
    // Whole days drop out: 90000 seconds are 25 hours, shown as "01h:00m:00s".
    const int hours = seconds / 3600 % 24;
    const int minutes = seconds / 60 % 60;
    if (hours > 0)
        return fmt::format("{:02}h:{:02}m:{:02}s", hours, minutes, seconds % 60);
    if (minutes > 0)
        return fmt::format("{:02}m:{:02}s", minutes, seconds % 60);
    return fmt::format("{:02}s", seconds % 60);
}

std::string SerializeTime(UtcTime time)
{
    const auto [year, month, day, hour, minute, second] = CalendarTime::Of(time);
    return fmt::format("{}-{}-{}-{}-{}-{}", year, month, day, hour, minute, second);
}

UtcTime DeserializeTime(std::string_view text)
{
    return ParseTimestamp(text).value_or(Platform::Clock().UtcNow());
}

bool IsCustomDateFormat(std::string_view text)
{
    const std::vector<std::string_view> fields = SplitAtDashes(text);
    // SerializeTime writes no leading zeros, so the fields after the year may have a single digit.
    return fields.size() == timestampFields && IsNumber(fields.front(), 4, 4) &&
           std::all_of(fields.begin() + 1, fields.end(), [](std::string_view field) { return IsNumber(field, 1, 2); });
}

} // namespace sawline::Helpers
