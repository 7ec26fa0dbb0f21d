#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace sawline {

// The smallest axis-aligned box around a transformed one.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

// The part of the world that a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    // May also say yes for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes; // facing inwards
};

} // namespace sawline
