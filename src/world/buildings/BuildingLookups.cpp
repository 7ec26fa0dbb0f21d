/*
 * Looks up a building by the ground that it takes, on its own side of the track or mirrored across
 * it.
 */
#include "world/buildings/BuildingLookups.h"

#include "world/buildings/BuildingBase.h"
#include "world/expansion/GridUpdater.h"

namespace sawline::Helpers {

BuildingBase* GetIntersectingBuilding(const GridUpdater& gridUpdater, bool outerBoundingBox, Vec2Int cell)
{
    // A box of one cell lets both overloads share the same test.
    BoundingBox2D box;
    box.Encapsulate(cell.x, cell.y);
    return GetIntersectingBuilding(gridUpdater, outerBoundingBox, box);
}

BuildingBase* GetIntersectingBuilding(const GridUpdater& gridUpdater, bool outerBoundingBox, const BoundingBox2D& box)
{
    // If several match, the order of ActiveBuildings decides.
    for (const Ref<BuildingBase>& building : gridUpdater.ActiveBuildings())
        if ((outerBoundingBox ? building->OuterBoundingBox() : building->InnerBoundingBox()).Intersects(box))
            return building.Get();
    return nullptr;
}

} // namespace sawline::Helpers
