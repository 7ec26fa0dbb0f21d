#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace sawline {

class GridGeneric;
class GridUpdater;
class TrackNode;

// The square of cells that one TNT blows up.
struct ExplosionArea {
    Vec2Int center;
    int radius = 0;
};

// The tiles that it destroys, and those around them that it only shakes.
struct ExplosionData {
    std::vector<Vec2Int> ExplodedTiles;
    std::vector<Vec2Int> ShockedTiles;
};

// Out from the first straight node from this one on. The track beside a building moves only as a whole, so a blast
// that reaches the ground in front of one is centred on it and made wider.
ExplosionArea AimExplosion(const GridUpdater& gridUpdater, const TrackNode& from, int distance, int radius);

// The exploded tiles come nearest to the launch point first.
ExplosionData GetResourceTilesInExplosionRadius(const GridGeneric& grid, ExplosionArea area, Vec3 launchPoint);

} // namespace sawline
