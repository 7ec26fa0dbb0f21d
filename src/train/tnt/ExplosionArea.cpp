/*
 * Chooses where a blast is centred and which resource tiles it touches. AimExplosion walks the
 * track to find the centre, and GetResourceTilesInExplosionRadius turns that area into two lists
 * without a shared cell, the destroyed tiles and their shaken neighbours.
 */
#include "train/tnt/ExplosionArea.h"

#include "core/grid/GridCells.h"
#include "core/grid/GridDirections.h"
#include "world/buildings/BuildingBase.h"
#include "world/buildings/BuildingLookups.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackLookups.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

// The area's cells, ring by ring from its centre.
std::vector<Vec2Int> CellsOf(ExplosionArea area)
{
    // The list doubles as the queue of the search: it grows while the loop walks it, which is why
    // cells are read by index and not through iterators.
    std::vector<Vec2Int> cells{area.center};
    for (size_t i = 0; i < cells.size(); ++i)
        for (Vec2Int offset : GridNeighborDirections::neighboringTileOffsets) {
            const Vec2Int cell = cells[i] + offset;
            const Vec2Int reach = glm::abs(cell - area.center);
            // The larger of the two offsets is limited, which makes the area a square: radius 1
            // gives 3 by 3 cells.
            if (std::max(reach.x, reach.y) <= area.radius && std::ranges::count(cells, cell) == 0)
                cells.push_back(cell);
        }
    return cells;
}

} // namespace

ExplosionArea AimExplosion(const GridUpdater& gridUpdater, const TrackNode& from, int distance, int radius)
{
    const TrackNode* node = &from;
    // Nothing else ends this loop, so a straight node has to follow.
    while (!node->SingleAxisDirection())
        node = node->NextNode();

    const BoundingBox2D box = GenerateBoundingBox(*node, distance, radius);
    const BuildingBase* building = Helpers::GetIntersectingBuilding(gridUpdater, true, box);
    if (building && building->HasResolvedDependencies()) {
        // From here the aim starts at the middle of the building's track instead of the node found
        // above.
        node = from.grid.Find<TrackNode>(Helpers::GetMiddleCoords(building->AdjacentTrack()));
        ++radius;
    }
    return {node->coords + distance * GetDirectionToResources(*node), radius};
}

ExplosionData GetResourceTilesInExplosionRadius(const GridGeneric& grid, ExplosionArea area, Vec3 launchPoint)
{
    ExplosionData data;
    auto& [exploded, shocked] = data;
    exploded = CellsOf(area);
    // Empty cells go before the neighbour search, so shaken tiles border on tiles that are really
    // destroyed, not merely on the area.
    std::erase_if(exploded, [&](Vec2Int cell) { return !grid.Find<ResourceTile>(cell); });

    for (Vec2Int cell : exploded)
        for (Vec2Int offset : GridNeighborDirections::neighboringTileOffsets) {
            const Vec2Int neighbor = cell + offset;
            const bool isListed = std::ranges::count(exploded, neighbor) + std::ranges::count(shocked, neighbor) > 0;
            if (!isListed && grid.Find<ResourceTile>(neighbor))
                shocked.push_back(neighbor);
        }

    // Tiles at the same distance keep their ring order, since the sort is stable.
    std::ranges::stable_sort(exploded, {}, [&](Vec2Int cell) {
        return glm::distance(GridGeneric::GetWorldPositionCentered(cell), launchPoint);
    });
    return data;
}

} // namespace sawline
