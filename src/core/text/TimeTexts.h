#pragma once

#include "engine/platform/WallClock.h"

#include <string>
#include <string_view>

namespace sawline::Helpers {

// Countdowns: "02:05" without the hours, and "01h:02m:05s" without the days or leading units that are 0.
std::string SecondsToTimerFormat(int seconds);
std::string SecondsToDefaultFormat(int seconds);

// Stored timestamps, such as "2024-3-7-9-5-0". A text that is no such date reads as the current time.
std::string SerializeTime(UtcTime time);
UtcTime DeserializeTime(std::string_view text);
// Whether a text has the shape of a stored timestamp; its numbers need not make a date.
bool IsCustomDateFormat(std::string_view text);

} // namespace sawline::Helpers
