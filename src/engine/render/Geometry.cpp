/*
 * Builds indexed triangles by putting vertices at the end and shifting the new indices by the
 * number that were there before. Quads are polygons of four corners, and the transforming append
 * is the plain one followed by a pass over what it added.
 */
#include "engine/render/Geometry.h"

#include <array>

namespace sawline {

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d)
{
    AddPolygon(std::array{a, b, c, d});
}

void Geometry::AddPolygon(std::span<const Vertex> corners)
{
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3. Fewer than three add
    // vertices but no triangle.
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

void Geometry::Append(const Geometry& other)
{
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (std::uint32_t index : other.indices)
        indices.push_back(first + index);
}

void Geometry::Append(const Geometry& other, const Mat4& matrix)
{
    Append(other);
    const glm::mat3 axes(matrix);
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven; the matrix itself would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(axes));
    for (Vertex& vertex : std::span(vertices).last(other.vertices.size())) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
    }
    // A mirroring matrix turns clockwise corners anticlockwise. Reversing the whole range flips
    // each triangle along with their order: 0, 1, 2, 0, 2, 3 becomes 3, 2, 0, 2, 1, 0.
    if (glm::determinant(axes) < 0)
        std::ranges::reverse(std::span(indices).last(other.indices.size()));
}

void Geometry::Clear()
{
    vertices.clear();
    indices.clear();
}

} // namespace sawline
