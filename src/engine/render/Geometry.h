#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <span>
#include <vector>

namespace sawline {

// Shaders read these as aPosition, aUv, aColor and aNormal. Unlit shaders may use the normal for data of their own.
struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;
    Vec3 normal{0, 1, 0};
};

// Indexed triangles. The front of a triangle is the side from which its corners run clockwise.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // The corners run around the edge; a polygon has to be convex.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    void AddPolygon(std::span<const Vertex> corners);
    void Append(const Geometry& other);
    // Adds a transformed copy, whose triangles still face outwards if the matrix mirrors.
    void Append(const Geometry& other, const Mat4& matrix);

    void Clear();
    bool IsEmpty() const { return indices.empty(); }
    int TriangleCount() const { return int(indices.size() / 3); }
};

} // namespace sawline
