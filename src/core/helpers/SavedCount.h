#pragma once

namespace sawline {

// A count as the game takes it from a file, which may have been damaged or edited: not negative, and with room to grow.
constexpr int SavedCount(int stored)
{
    constexpr int largest = 1'000'000'000;
    return std::clamp(stored, 0, largest);
}

} // namespace sawline
