/*
 * Names the vector types and axes, and adds the few operations on them that glm lacks, with plain
 * rectangles and boxes held as two corners. Nothing puts the corners of a Rect in order, so
 * crossed ones are possible and mean that it is empty.
 */
#pragma once

#include "engine/math/Math.h"

#include <glm/glm.hpp>

#include <functional>

namespace sawline {

// All start as zero, matrices as the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Mat4 = glm::mat4;

// Space is left-handed.
namespace Axis {
inline const Vec3 right{1, 0, 0};
inline const Vec3 left{-1, 0, 0};
inline const Vec3 up{0, 1, 0};
inline const Vec3 down{0, -1, 0};
inline const Vec3 forward{0, 0, 1};
inline const Vec3 back{0, 0, -1};
} // namespace Axis

// The unit vector, or zero for a vector too short to have a direction.
template<int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}

template<int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxStep)
{
    const float distance = glm::distance(current, target);
    // The test for zero matters when maxStep is negative, as the division would otherwise be by
    // zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const
    {
        // The upper edges are left out, so a point on the border of two adjoining rectangles is in
        // just one of them.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Rectangles that do not meet give crossed corners: x 0..2 with 3..5 gives a min of 3 and a
    // max of 2. Ask IsEmpty before using the size.
    Rect Intersection(Rect other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Extents() const { return Size() * 0.5f; }
};

} // namespace sawline

// Stands outside sawline because std::hash cannot be specialised from within another namespace.
template<>
struct std::hash<sawline::Vec2Int> {
    size_t operator()(sawline::Vec2Int cell) const
    {
        // Negative coordinates wrap round as unsigned numbers, which is well defined. The factor
        // keeps (1, 2) and (2, 1) apart.
        return static_cast<size_t>(cell.x) * 92821 + static_cast<size_t>(cell.y);
    }
};
