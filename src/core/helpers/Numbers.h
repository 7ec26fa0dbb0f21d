#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <limits>

// The engine's arithmetic, extended to money and whole amounts.
namespace sawline::Helpers {

using sawline::Clamp01;
using sawline::Lerp;

constexpr double Clamp01(double value)
{
    return Clamp(value, 0.0, 1.0);
}

// The share of the way is rounded towards `from`.
constexpr std::int64_t Lerp(std::int64_t from, std::int64_t to, float t)
{
    return from + static_cast<std::int64_t>(static_cast<float>(to - from) * Clamp01(t));
}

// The absolute value, saturating for the lowest int.
constexpr int GetModulus(int number)
{
    if (number == std::numeric_limits<int>::min())
        return std::numeric_limits<int>::max();
    return number < 0 ? -number : number;
}

} // namespace sawline::Helpers
