#pragma once

#include "engine/assets/Describe.h"
#include "engine/platform/WallClock.h"

#include <optional>

namespace sawline {

// A date and a time of day as whole numbers, which need not make a real moment.
struct CalendarTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static CalendarTime Of(UtcTime time);
    // Reads a text that has the layout's shape. In "d.M.y h:m:s" each letter stands for a number.
    static std::optional<CalendarTime> Parse(std::string_view text, std::string_view layout);

    // None unless this is a moment of the years 1 to 9999.
    std::optional<UtcTime> ToTime() const;
};
BOOST_DESCRIBE_STRUCT(CalendarTime, (), (year, month, day, hour, minute, second))

} // namespace sawline
