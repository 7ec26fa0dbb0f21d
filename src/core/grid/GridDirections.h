#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace sawline {

// The grid's unit directions as seen from above: x runs to the right, y along the world's forward axis.
namespace GridDirection {
inline constexpr Vec2Int up{0, 1};
inline constexpr Vec2Int down{0, -1};
inline constexpr Vec2Int left{-1, 0};
inline constexpr Vec2Int right{1, 0};
} // namespace GridDirection

// Offsets to a cell's neighbours. Searches take the first match, so the order decides how levels play.
namespace GridNeighborDirections {
inline constexpr std::array WithoutCorners{GridDirection::up, GridDirection::down, GridDirection::left,
                                           GridDirection::right};
inline constexpr std::array<Vec2Int, 8> WithCorners{
    {{0, 1}, {-1, 1}, {1, 1}, {0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}}};
// Clockwise from below, for what spreads in rings.
inline constexpr std::array<Vec2Int, 8> neighboringTileOffsets{
    {{0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}}};
} // namespace GridNeighborDirections

// Whether this is up, down, left or right.
bool IsUnitDirection(Vec2Int direction);

// Quarter turns: left is counter-clockwise.
constexpr Vec2Int PerpendicularLeft(Vec2Int v)
{
    return {-v.y, v.x};
}

constexpr Vec2Int PerpendicularRight(Vec2Int v)
{
    return {v.y, -v.x};
}

// Turns one of the eight neighbour offsets clockwise by the whole 45-degree steps in `angle`. Other vectors stay.
Vec2Int RotateDirection(Vec2Int direction, int angle);

} // namespace sawline
