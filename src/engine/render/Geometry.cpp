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
    for (std::uint32_t corner = 2; corner < corners.size(); ++corner)
        indices.insert(indices.end(), {first, first + corner - 1, first + corner});
}

void Geometry::Append(const Geometry& other, const Mat4& matrix)
{
    const glm::mat3 axes(matrix);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(axes));
    const auto first = std::uint32_t(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }

    const auto firstIndex = std::ptrdiff_t(indices.size());
    for (std::uint32_t index : other.indices)
        indices.push_back(first + index);
    if (glm::determinant(axes) < 0)
        std::reverse(indices.begin() + firstIndex, indices.end());
}

void Geometry::Clear()
{
    vertices.clear();
    indices.clear();
}

} // namespace sawline
