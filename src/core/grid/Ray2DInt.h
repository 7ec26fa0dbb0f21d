#pragma once

#include "engine/math/Vector.h"

namespace sawline {

// A ray from a grid cell along one of the four unit directions.
struct Ray2DInt {
    Vec2Int origin{};
    Vec2Int direction{};

    // Whether the other ray is not parallel to this one and starts level with it or ahead of it.
    bool Intersects(const Ray2DInt& other) const;
};

} // namespace sawline
