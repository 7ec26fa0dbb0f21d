#pragma once

#include "core/grid/BoundingBox2D.h"

namespace sawline {

class BuildingBase;
class GridUpdater;

namespace Helpers {

// The first building in place whose inner or outer box holds the cell, or meets the box. Null when there is none.
BuildingBase* GetIntersectingBuilding(const GridUpdater& gridUpdater, bool outerBoundingBox, Vec2Int cell);
BuildingBase* GetIntersectingBuilding(const GridUpdater& gridUpdater, bool outerBoundingBox, const BoundingBox2D& box);

} // namespace Helpers

} // namespace sawline
