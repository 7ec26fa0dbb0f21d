/*
 * Shortens numbers for display by dividing them by the largest unit they reach. In both postfix
 * forms a value below 1000, and so any negative one, gets no postfix.
 */
#include "core/text/NumberTexts.h"

#include "engine/math/Format.h"
#include "engine/math/Math.h"

namespace sawline::Helpers {

std::string GetDoubleWithPostfix(double value)
{
    static constexpr std::pair<double, const char*> magnitudes[] = {
        {1e27, "AE"}, {1e24, "AD"}, {1e21, "AC"}, {1e18, "AB"}, {1e15, "AA"}, {1e12, "T"}, {1e9, "B"}, {1e6, "M"}};

    for (const auto& [unit, postfix] : magnitudes)
        if (value >= unit)
            return ToFixed(value / unit, 1) + postfix;
    // Flooring in steps of 100 does the cutting: 12590 gives 125, then 12.5, where rounding would
    // show 12.6.
    if (value >= 1e3)
        return ToFixed(std::floor(value / 100) / 10, 1) + "K";
    return ToFixed(value, 0);
}

std::string GetFloatWithPostfix(float value)
{
    if (value >= 1e6f)
        return ToFixed(value / 1e6f, 1) + "M";
    if (value >= 1e3f)
        return ToFixed(value / 1e3f, 1) + "K";
    return ToFixed(value, 0);
}

float GetUIStatValue(float statValue)
{
    // 0.1234 becomes 123.4, rounds to 123 and gives 12.3.
    return Round(statValue * 1000) / 10;
}

int ToPercent(float value)
{
    return TruncateToInt(value * 100);
}

} // namespace sawline::Helpers
