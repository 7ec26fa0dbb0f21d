#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace sawline {

// A rectangle of grid cells, inclusive on all four sides. It is empty until it has encapsulated something.
struct BoundingBox2D {
    std::optional<int> top;
    std::optional<int> bottom;
    std::optional<int> left;
    std::optional<int> right;

    bool IsEmpty() const { return !top || !bottom || !left || !right; }

    // Grow the box to contain a cell or another box.
    void Encapsulate(int x, int y);
    void Encapsulate(const BoundingBox2D& other);

    // Boxes that share a single row or column intersect.
    bool Intersects(const BoundingBox2D& other) const;
    bool Includes(Vec2Int coords) const;
    // Whether the cell lies on the box's border.
    bool Edge(Vec2Int coords) const;

    // The box flipped over its own edge on the side of a unit direction.
    BoundingBox2D Invert(Vec2Int direction) const;
    // The box grown on every side. No side ends below 0; the grid's upper edges are the caller's business.
    BoundingBox2D Expand(int size) const;

    bool operator==(const BoundingBox2D&) const = default;
};

} // namespace sawline

template<>
struct std::hash<sawline::BoundingBox2D> {
    std::size_t operator()(const sawline::BoundingBox2D& box) const;
};
