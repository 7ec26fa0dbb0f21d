/*
 * Plans the stops of the map from the top level down, choosing each island's place and road by
 * comparing its direction with its neighbours', and tells how a road is drawn.
 */
#include "ui/map/MapRoute.h"

#include "ui/map/MapConfig.h"

namespace sawline {

std::vector<MapStop> PlanMapRoute(const MapConfig& config, int activeLevel)
{
    const int top = activeLevel + config.unclampedStagesPerSide;
    // Levels start at 1, so the first ones have fewer stops below them.
    const int bottom = std::max(activeLevel - config.unclampedStagesPerSide, 1);

    std::vector<MapStop> route;
    for (int level = top; level >= bottom; --level) {
        const bool isRight = config.StageOf(level).isRightDirection;
        // A neighbour outside the route does not count. Of two in a row that point right, the
        // upper gets -offset and MiddleIslandRight, the lower the default x and MiddleIslandLeft.
        const bool sameAbove = level < top && config.StageOf(level + 1).isRightDirection == isRight;
        const bool sameBelow = level > bottom && config.StageOf(level - 1).isRightDirection == isRight;

        MapStop stop{.level = level, .isBottom = level == bottom};
        if (!sameAbove)
            stop.x = isRight ? -config.offset : config.offset;

        if (sameAbove)
            stop.road = isRight ? MapRoad::MiddleIslandLeft : MapRoad::MiddleIslandRight;
        else if (sameBelow)
            stop.road = isRight ? MapRoad::MiddleIslandRight : MapRoad::MiddleIslandLeft;
        else
            stop.road = isRight ? MapRoad::Left : MapRoad::Right;
        route.push_back(stop);
    }
    return route;
}

MapRoadDrawing DrawingOf(MapRoad road, bool isRightDirection)
{
    if (road == MapRoad::Left || road == MapRoad::Right)
        return {.isShort = false, .runsRight = road == MapRoad::Left};
    return {.isShort = true, .runsRight = isRightDirection};
}

} // namespace sawline
