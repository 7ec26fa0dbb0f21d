#pragma once

#include "core/grid/BoundingBox2D.h"

namespace sawline {

class GridGeneric;
class TrackNode;

// The side on which the field lies: the left of travel as a rider enters the node.
Vec2Int GetDirectionToResources(const TrackNode& node);

// The square of cells around the one that lies that far from the node, towards the field. It may leave the grid.
BoundingBox2D GenerateBoundingBox(const TrackNode& node, int distanceFromNode, int radius);

// The first node on the way from the cell (itself included) in a direction, or null.
TrackNode* FindTrackNodeAlong(const GridGeneric& grid, Vec2Int from, Vec2Int direction);

// Null only when there is no track. This reads the whole field.
TrackNode* FindNearestTrackNode(const GridGeneric& grid, Vec2Int coords);

} // namespace sawline
