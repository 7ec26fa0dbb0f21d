/*
 * Converts between world points and grid cells, lists the cells of a square or its outline, and
 * finds a middle cell for a set.
 */
#include "core/grid/GridCells.h"

#include "core/grid/BoundingBox2D.h"

#include <algorithm>
#include <stdexcept>

namespace sawline {

Vec2Int ConvertToVector2Int(Vec2 v)
{
    // The upper bound is exclusive because 2^31 is a float but no longer an int. NaN fails both
    // comparisons and so throws too.
    const auto fitsInt = [](float value) { return value >= -0x1p31f && value < 0x1p31f; };
    if (!fitsInt(v.x) || !fitsInt(v.y))
        throw std::overflow_error("A coordinate is too large for a grid cell.");
    return {RoundToInt(v.x), RoundToInt(v.y)};
}

Vec3 Helpers::Vector2IntToVector3(Vec2Int cell)
{
    return Vec3(cell.x, 0, cell.y);
}

Vec2Int Helpers::Vector3ToVector2Int(Vec3 point)
{
    return {RoundToInt(point.x), RoundToInt(point.z)};
}

std::vector<Vec2Int> Helpers::GetCoordsInRadius(Vec2Int center, int radius)
{
    std::vector<Vec2Int> cells;
    // Radius 1 gives 9 cells, radius 0 only the centre, and a negative radius none.
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            cells.push_back(center + Vec2Int(x, y));
    return cells;
}

std::vector<Vec2Int> Helpers::GetCoordsOnCircleEdge(Vec2Int center, int radius)
{
    std::vector<Vec2Int> cells;
    // The sides leave out the corners, which the rows below add, so no cell appears twice: radius
    // 1 gives 2 + 6 = 8 cells.
    for (int y = 1 - radius; y < radius; ++y) {
        cells.push_back(center + Vec2Int(-radius, y));
        cells.push_back(center + Vec2Int(radius, y));
    }
    for (int x = -radius; x <= radius; ++x) {
        cells.push_back(center + Vec2Int(x, -radius));
        cells.push_back(center + Vec2Int(x, radius));
    }
    return cells;
}

Vec2Int Helpers::GetMiddleCoords(const OrderedSet<Vec2Int>& cells)
{
    if (cells.empty())
        return {0, 0};

    BoundingBox2D bounds;
    for (Vec2Int cell : cells)
        bounds.Encapsulate(cell.x, cell.y);
    // The centre may fall between cells, so it is kept as floats. For (0, 0) and (3, 0) it is
    // (1.5, 0); both are equally near, and the first in the set's order wins.
    const Vec2 center = Vec2(*bounds.left + *bounds.right, *bounds.bottom + *bounds.top) / 2.0f;
    return *std::ranges::min_element(cells, {}, [&](Vec2Int cell) { return glm::distance(Vec2(cell), center); });
}

} // namespace sawline
