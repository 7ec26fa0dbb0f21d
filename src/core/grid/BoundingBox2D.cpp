/*
 * Works on a cell rectangle whose sides are optional. Encapsulate fills all four sides at once,
 * and the other operations test for an empty box before they read a side.
 */
#include "core/grid/BoundingBox2D.h"

#include "core/grid/GridDirections.h"

#include <algorithm>

namespace sawline {

void BoundingBox2D::Encapsulate(int x, int y)
{
    // A missing side falls back to the new coordinate, so a first cell (3, 5) gives a box of
    // exactly that cell.
    top = std::max(top.value_or(y), y);
    bottom = std::min(bottom.value_or(y), y);
    left = std::min(left.value_or(x), x);
    right = std::max(right.value_or(x), x);
}

void BoundingBox2D::Encapsulate(const BoundingBox2D& other)
{
    if (other.IsEmpty())
        return;
    // Two opposite corners are enough to stretch all four sides.
    Encapsulate(*other.left, *other.bottom);
    Encapsulate(*other.right, *other.top);
}

bool BoundingBox2D::Intersects(const BoundingBox2D& other) const
{
    // Without this check an empty side would still compare, since an empty optional orders below
    // every number.
    if (IsEmpty() || other.IsEmpty())
        return false;
    return right >= other.left && left <= other.right && bottom <= other.top && top >= other.bottom;
}

bool BoundingBox2D::Includes(Vec2Int coords) const
{
    return !IsEmpty() && left <= coords.x && coords.x <= right && bottom <= coords.y && coords.y <= top;
}

bool BoundingBox2D::Edge(Vec2Int coords) const
{
    return Includes(coords) && (coords.x == left || coords.x == right || coords.y == top || coords.y == bottom);
}

BoundingBox2D BoundingBox2D::Invert(Vec2Int direction) const
{
    if (IsEmpty() || !IsUnitDirection(direction))
        return *this;
    // The shift is the distance between the sides, not the number of cells, so both boxes share
    // the edge: columns 2 to 4 flipped to the right become 4 to 6.
    const Vec2Int shift = Vec2Int(*right - *left, *top - *bottom) * direction;
    return {.top = *top + shift.y, .bottom = *bottom + shift.y, .left = *left + shift.x, .right = *right + shift.x};
}

BoundingBox2D BoundingBox2D::Expand(int size) const
{
    if (IsEmpty())
        return *this;
    // Each side is clamped by itself: left 1 grown by 3 ends at 0, not at -2.
    return {.top = std::max(*top + size, 0),
            .bottom = std::max(*bottom - size, 0),
            .left = std::max(*left - size, 0),
            .right = std::max(*right + size, 0)};
}

} // namespace sawline

std::size_t std::hash<sawline::BoundingBox2D>::operator()(const sawline::BoundingBox2D& box) const
{
    std::size_t combined = 0;
    // Multiplying before each addition makes the order of the sides count, so the same numbers on
    // other sides usually hash differently.
    for (const std::optional<int>& side : {box.top, box.bottom, box.left, box.right})
        combined = combined * 397 + std::hash<std::optional<int>>()(side);
    return combined;
}
