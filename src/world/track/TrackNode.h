#pragma once

#include "core/collections/RingQueue.h"
#include "world/grid/GridGeneric.h"

namespace sawline {

class CollectableResource;
class CollectableResourcesConfig;

// One cell of the loop. The loop runs clockwise, so the field lies on the left of travel and free ground on the right.
class TrackNode final : public GridObject {
public:
    static constexpr CellKind cellKind = CellKind::Track;
    static constexpr float Length = 1; // corners too

    TrackNode(GridGeneric& grid, Vec2Int coords) : GridObject(grid, coords, cellKind) {}

    // A link is kept as a direction and looked up in the grid, so it cannot dangle. Null while it is not set.
    TrackNode* PrevNode() const { return LinkedNode(directionToPrevNode); }
    TrackNode* NextNode() const { return LinkedNode(directionToNextNode); }
    void SetPrevNode(const TrackNode& node);
    void SetNextNode(const TrackNode& node);

    // The shape. Direction is that from the previous node to the next: diagonal on a corner, zero until both are set.
    Vec2Int DirectionToPrevNode() const { return directionToPrevNode; }
    Vec2Int DirectionToNextNode() const { return directionToNextNode; }
    Vec2Int Direction() const { return direction; }
    bool HasGeneratedDirection() const { return hasGeneratedDirection; }
    bool SingleAxisDirection() const { return hasGeneratedDirection && (direction.x == 0 || direction.y == 0); }
    // Where its rail's model points. That bends from behind to the right, so a left turn is one seen from its other
    // end.
    Vec2Int Facing() const;
    Vec3 Center() const { return GridGeneric::GetWorldPositionCentered(coords); }

    // The cells on the left that a rider passes, in that order. On a straight node all three are the same.
    Vec2Int FirstTiedTileCoords() const { return firstTiedTileCoords; }
    Vec2Int MidTiedTileCoords() const { return midTiedTileCoords; }
    Vec2Int LastTiedTileCoords() const { return lastTiedTileCoords; }
    GridObject* FirstTiedTile() const { return grid.GetGridObject(firstTiedTileCoords); }
    GridObject* MidTiedTile() const { return grid.GetGridObject(midTiedTileCoords); }
    GridObject* LastTiedTile() const { return grid.GetGridObject(lastTiedTileCoords); }
    bool IsFirstTiedTileAvailable() const { return IsEndTileAvailable(FirstTiedTile()); }
    bool IsMidTiedTileAvailable() const { return As<EmptyTile>(MidTiedTile()) != nullptr; }
    bool IsLastTiedTileAvailable() const { return IsEndTileAvailable(LastTiedTile()); }

    // What lies on the node, first in, first out. Pushing and pulling keep the totals on the track.
    int CollectableResourcesCount() const { return static_cast<int>(collectableResources.Count()); }
    void PushCollectableResource(std::shared_ptr<CollectableResource> collectable);
    std::shared_ptr<CollectableResource> PullCollectableResource();

    // Scatters that many units on the node, at a price per unit, with no animation.
    void AddCollectableResources(int collectablesCount, double collectablePrice, CollectableResourcesConfig& config);

    // Leaves free ground behind. The node is gone afterwards unless it is shared.
    void Destroy();

private:
    static constexpr Vec2Int undefinedTileCoords{-1, -1};

    TrackNode* LinkedNode(Vec2Int link) const
    {
        return link == Vec2Int(0) ? nullptr : grid.Find<TrackNode>(coords + link);
    }
    void TryGenerateDirection();
    bool IsEndTileAvailable(GridObject* tile) const;

    RingQueue<std::shared_ptr<CollectableResource>> collectableResources{16};
    Vec2Int directionToPrevNode{0};
    Vec2Int directionToNextNode{0};
    Vec2Int direction{0};
    bool hasGeneratedDirection = false;
    Vec2Int firstTiedTileCoords = undefinedTileCoords;
    Vec2Int midTiedTileCoords = undefinedTileCoords;
    Vec2Int lastTiedTileCoords = undefinedTileCoords;
};

// Links two neighbouring nodes from both ends.
void Link(TrackNode& from, TrackNode& to);

// Calls the visitor for every node of the loop, in the order of travel.
void VisitLoop(TrackNode& start, const auto& visitor)
{
    TrackNode* node = &start;
    do {
        visitor(*node);
        node = node->NextNode();
    } while (node && node != &start);
}

} // namespace sawline
