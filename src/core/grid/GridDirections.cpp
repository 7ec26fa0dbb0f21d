/*
 * Tests for the four unit directions and turns neighbour offsets by stepping around a ring of
 * eight.
 */
#include "core/grid/GridDirections.h"

#include <algorithm>
#include <cstdlib>

namespace sawline {

bool IsUnitDirection(Vec2Int direction)
{
    return std::abs(direction.x) + std::abs(direction.y) == 1;
}

Vec2Int RotateDirection(Vec2Int direction, int angle)
{
    // Clockwise from up.
    static constexpr std::array<Vec2Int, 8> directions2D{
        {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};

    const auto found = std::ranges::find(directions2D, direction);
    if (found == directions2D.end())
        return direction;
    // The remainder keeps the angle's sign, hence the added 8 below: -90 gives -2 steps, which
    // takes up from index 0 to index 6, left.
    const int steps = angle / 45 % 8;
    return directions2D[(found - directions2D.begin() + steps + 8) % 8];
}

} // namespace sawline
