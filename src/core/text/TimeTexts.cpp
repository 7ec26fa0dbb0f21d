#include "core/text/TimeTexts.h"

#include "engine/math/Format.h"
#include "engine/platform/Platform.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/core.h>

namespace sawline::Helpers {
namespace {

namespace chrono = std::chrono;

constexpr std::size_t timestampFields = 6;

std::vector<std::string_view> SplitAtDashes(std::string_view text)
{
    std::vector<std::string_view> fields;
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
    static constexpr std::array<int, timestampFields> highest{9999, 12, 31, 23, 59, 59};

    const std::vector<std::string_view> fields = SplitAtDashes(text);
    if (fields.size() < timestampFields)
        return std::nullopt;

    std::array<int, timestampFields> numbers{};
    for (std::size_t i = 0; i < timestampFields; ++i) {
        numbers[i] = ParseInt(fields[i]).value_or(-1);
        if (numbers[i] < 0 || numbers[i] > highest[i])
            return std::nullopt;
    }

    const auto [year, month, day, hour, minute, second] = numbers;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    if (year < 1 || !date.ok())
        return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

} // namespace

std::string SecondsToTimerFormat(int seconds)
{
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

std::string SecondsToDefaultFormat(int seconds)
{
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
    const chrono::sys_days midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return fmt::format("{}-{}-{}-{}-{}-{}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count());
}

UtcTime DeserializeTime(std::string_view text)
{
    return ParseTimestamp(text).value_or(Platform::Clock().UtcNow());
}

bool IsCustomDateFormat(std::string_view text)
{
    const std::vector<std::string_view> fields = SplitAtDashes(text);
    return fields.size() == timestampFields && IsNumber(fields.front(), 4, 4) &&
           std::all_of(fields.begin() + 1, fields.end(), [](std::string_view field) { return IsNumber(field, 1, 2); });
}

} // namespace sawline::Helpers
