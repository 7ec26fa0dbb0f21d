#pragma once

#include <algorithm>

namespace sawline {

// The wait after that many failures in a row: 2, 4, 8, 16, 32, and 64 seconds from then on.
inline float BackOffSeconds(int failures)
{
    constexpr int maxExponent = 6;
    return static_cast<float>(1 << std::min(maxExponent, failures));
}

} // namespace sawline
