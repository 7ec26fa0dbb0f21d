/*
 * Turns a composite's local cells into grid cells for the way it faces.
 */
#include "world/blueprints/TileBlueprints.h"

#include "core/grid/GridCells.h"
#include "core/grid/GridDirections.h"

namespace sawline {

std::vector<Vec2Int> CompositeEntityBlueprint::CellsAt(Vec2Int origin, Vec3 forward) const
{
    std::vector<Vec2Int> cells;
    // The tolerance absorbs rounding in the forward vector. Facing +x, local (2, 1) lands at
    // origin + (1, -2).
    for (Vec2Int facing : GridNeighborDirections::WithoutCorners)
        if (glm::distance(forward, Helpers::Vector2IntToVector3(facing)) < 1e-5f)
            for (Vec2Int local : localCoords)
                cells.push_back(origin + PerpendicularRight(facing) * local.x + facing * local.y);
    return cells;
}

} // namespace sawline
