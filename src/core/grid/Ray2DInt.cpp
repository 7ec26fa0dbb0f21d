/*
 * The sign of a dot product tells whether the other origin lies behind this one: direction (1, 0)
 * and offset (-2, 5) give -2, so false.
 */
#include "core/grid/Ray2DInt.h"

#include "core/grid/GridDirections.h"

namespace sawline {

bool Ray2DInt::Intersects(const Ray2DInt& other) const
{
    if (direction == other.direction || direction == -other.direction || !IsUnitDirection(direction))
        return false;
    const Vec2Int offset = other.origin - origin;
    return offset.x * direction.x + offset.y * direction.y >= 0;
}

} // namespace sawline
