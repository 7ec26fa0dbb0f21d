/*
 * Relates track nodes to the field beside them and finds nodes on the grid. The side and the box
 * follow from the node's link to its previous node, so that link must be set first; the searches
 * read the grid cell by cell.
 */
#include "world/track/TrackLookups.h"

#include "core/grid/GridDirections.h"
#include "world/track/TrackNode.h"

namespace sawline {

Vec2Int GetDirectionToResources(const TrackNode& node)
{
    // The link points backwards, and the right hand of someone looking back is the rider's left.
    return PerpendicularRight(node.DirectionToPrevNode());
}

BoundingBox2D GenerateBoundingBox(const TrackNode& node, int distanceFromNode, int radius)
{
    const Vec2Int center = node.coords + GetDirectionToResources(node) * distanceFromNode;
    BoundingBox2D box;
    // Two opposite corners are enough: a center of (5, 3) with a radius of 1 gives (4, 2) to (6,
    // 4).
    box.Encapsulate(center.x - radius, center.y - radius);
    box.Encapsulate(center.x + radius, center.y + radius);
    return box;
}

TrackNode* FindTrackNodeAlong(const GridGeneric& grid, Vec2Int from, Vec2Int direction)
{
    for (Vec2Int cell = from; grid.IsInsideGrid(cell); cell += direction) {
        TrackNode* node = grid.Find<TrackNode>(cell);
        // A zero direction would stay on the same cell for ever, so only the first cell is read.
        if (node || direction == Vec2Int(0))
            return node;
    }
    return nullptr;
}

TrackNode* FindNearestTrackNode(const GridGeneric& grid, Vec2Int coords)
{
    const auto distanceTo = [&](Vec2Int cell) { return glm::length(Vec2(cell - coords)); };
    TrackNode* nearest = nullptr;
    for (Vec2Int cell : CellRange(grid.Size())) {
        TrackNode* node = grid.Find<TrackNode>(cell);
        // Strictly nearer, so the first one visited wins a tie.
        if (node && (!nearest || distanceTo(cell) < distanceTo(nearest->coords)))
            nearest = node;
    }
    return nearest;
}

} // namespace sawline
