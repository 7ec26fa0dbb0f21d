/*
 * Handles boxes by centre and extents, so neither moving one nor testing it against the view has
 * to visit its eight corners.
 */
#include "engine/render/Frustum.h"

namespace sawline {

Bounds Transformed(const Bounds& bounds, const Mat4& matrix)
{
    const Vec3 center = matrix * Vec4(bounds.Center(), 1);
    const Vec3 local = bounds.Extents();
    // Absolute axes add up how far the box reaches: extents (1, 1, 1) turned 45 degrees about y
    // reach 1.41 along x and z.
    const Vec3 extents = glm::abs(matrix[0]) * local.x + glm::abs(matrix[1]) * local.y + glm::abs(matrix[2]) * local.z;
    return {center - extents, center + extents};
}

Frustum::Frustum(const Mat4& viewProjection)
{
    // Inside means -w <= x, y, z <= w in clip space, so each plane is the fourth row plus or minus
    // another. glm stores columns, hence the transpose.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const
{
    const Vec4 center(bounds.Center(), 1);
    const Vec3 extents = bounds.Extents();
    // The second term is the box's reach along the plane's normal, so a box fails only when it
    // lies wholly behind one plane. Only the sign counts, so the planes need no normalising.
    return std::ranges::all_of(
        planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0; });
}

} // namespace sawline
