#pragma once

#include <vector>

namespace sawline {

struct MapConfig;

// The road that leads up to an island. The middle ones are short, and start or end in the middle of the map.
enum class MapRoad { Left, Right, MiddleIslandLeft, MiddleIslandRight };

// One island as the map shows it.
struct MapStop {
    int level = 1;
    float x = 0;
    MapRoad road = MapRoad::Left;
    bool isBottom = false; // no road leads to it
};

// How a road is drawn from its island down to the next one: across the map or only to or from its middle, and to the
// right or to the left. A short one runs the way its island's train faces.
struct MapRoadDrawing {
    bool isShort = false;
    bool runsRight = true;
};

// The islands around a level, from the top of the map down. They zigzag, and the lower of two that point the same way
// lies in the middle, as where one loop of the game meets the next.
std::vector<MapStop> PlanMapRoute(const MapConfig& config, int activeLevel);
MapRoadDrawing DrawingOf(MapRoad road, bool isRightDirection);

} // namespace sawline
