/*
 * Converts between a UTC moment and its calendar fields, and reads such fields from text. Parse
 * checks only that the text has the layout's shape; ToTime then decides whether the numbers make a
 * real date, so turning a text into a moment takes both.
 */
#include "core/text/CalendarTime.h"

#include "engine/math/Format.h"

#include <array>

namespace sawline {

namespace chrono = std::chrono;

CalendarTime CalendarTime::Of(UtcTime time)
{
    // Rounds down rather than towards zero, so that a moment before 1970 still falls on its own
    // day and the time left over is not negative.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss clock(time - midnight);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(clock.hours().count()),
            .minute = static_cast<int>(clock.minutes().count()),
            .second = static_cast<int>(clock.seconds().count())};
}

std::optional<CalendarTime> CalendarTime::Parse(std::string_view text, std::string_view layout)
{
    // A letter's position here is the index of its field below. Case matters: M is the month, m
    // the minute.
    constexpr std::string_view letters = "yMdhms";
    CalendarTime time;
    const std::array fields{&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};

    for (const char symbol : layout) {
        if (const size_t field = letters.find(symbol); field != std::string_view::npos) {
            // Takes the whole run of digits, however long, so "d.M" reads both "7.3" and "07.03".
            const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
            const std::optional<int> number = ParseInt(digits);
            if (!number)
                return std::nullopt;
            *fields[field] = *number;
            text.remove_prefix(digits.size());
        } else if (text.starts_with(symbol)) {
            text.remove_prefix(1);
        } else {
            return std::nullopt;
        }
    }
    // Text left over after the layout has been used up is a mismatch too.
    return text.empty() ? std::optional(time) : std::nullopt;
}

std::optional<UtcTime> CalendarTime::ToTime() const
{
    const auto isWithin = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!isWithin(year, 1, 9999) || !isWithin(month, 1, 12) || !isWithin(day, 1, 31) || !isWithin(hour, 0, 23) ||
        !isWithin(minute, 0, 59) || !isWithin(second, 0, 59))
        return std::nullopt;

    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Turns down days that pass the ranges above but are not in the month, such as 31 April.
    if (!date.ok())
        return std::nullopt;
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

} // namespace sawline
