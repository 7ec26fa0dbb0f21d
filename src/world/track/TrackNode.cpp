/*
 * Keeps the shape of a loop cell and the queue of collectables lying on it. Each link fills in one
 * tied cell, and whichever link comes second also completes the direction and the middle cell, so
 * the two may be set in either order. Collectables enter and leave through the push and the pull,
 * which tell the config about each change; adding in bulk uses the same push.
 */
#include "world/track/TrackNode.h"

#include "core/grid/GridDirections.h"
#include "world/collectables/CollectableResource.h"

namespace sawline {

void TrackNode::SetPrevNode(const TrackNode& node)
{
    directionToPrevNode = node.coords - coords;
    // A rider enters against the direction to the previous node, hence the minus sign.
    firstTiedTileCoords = coords + PerpendicularLeft(-directionToPrevNode);
    TryGenerateDirection();
}

void TrackNode::SetNextNode(const TrackNode& node)
{
    directionToNextNode = node.coords - coords;
    lastTiedTileCoords = coords + PerpendicularLeft(directionToNextNode);
    TryGenerateDirection();
}

Vec2Int TrackNode::Facing() const
{
    if (SingleAxisDirection())
        return directionToNextNode;
    // On a right turn, the left of the way out is the way in: entering east and leaving south
    // faces east. On a left turn, the left of the way back is the way in for a ride in reverse:
    // entering east and leaving north faces south.
    const bool turnsRight = directionToNextNode == PerpendicularRight(-directionToPrevNode);
    return PerpendicularLeft(turnsRight ? directionToNextNode : directionToPrevNode);
}

void TrackNode::TryGenerateDirection()
{
    if (directionToPrevNode == Vec2Int(0) || directionToNextNode == Vec2Int(0))
        return;
    // Straight on, (1, 0) minus (-1, 0) is (2, 0), which the sign cuts to (1, 0). A corner with
    // (0, -1) next and (-1, 0) behind gives the diagonal (1, -1).
    direction = glm::sign(directionToNextNode - directionToPrevNode);
    midTiedTileCoords = coords + PerpendicularLeft(direction);
    hasGeneratedDirection = true;
}

// On a left turn the first and last tied cells are the neighbouring nodes themselves.
bool TrackNode::IsEndTileAvailable(GridObject* tile) const
{
    return As<EmptyTile>(tile) || (!SingleAxisDirection() && As<TrackNode>(tile));
}

void TrackNode::PushCollectableResource(std::shared_ptr<CollectableResource> collectable)
{
    // The totals are told first, because the move below empties the pointer.
    collectable->Config.UpdateCollectablesOnTrack(collectable->Tier.Capacity, collectable->Price, 1);
    collectableResources.Enqueue(std::move(collectable));
}

std::shared_ptr<CollectableResource> TrackNode::PullCollectableResource()
{
    std::shared_ptr<CollectableResource> collectable = collectableResources.Dequeue();
    // Mirrors the push with capacity and count negated. The node must hold something, as the
    // result is used at once.
    collectable->Config.UpdateCollectablesOnTrack(-collectable->Tier.Capacity, collectable->Price, -1);
    return collectable;
}

void TrackNode::AddCollectableResources(int collectablesCount, double collectablePrice,
                                        CollectableResourcesConfig& config)
{
    if (collectablesCount <= 0 || collectablePrice <= 0)
        return;
    const auto materials = CollectableResource::GetNearbyMaterials(*this);
    while (collectablesCount > 0) {
        // The tier is chosen again for what is left: if the config answers 10, 1 and 1, then 12
        // units become three objects.
        const CollectableResourceTierConfig tier = *config.GetMaxTierByCapacity(collectablesCount);
        // The count grows with each push, so the materials take turns. With 4 objects already
        // there and 3 materials, the next one gets index 1.
        auto collectable =
            CollectableResource::Create(collectablePrice, materials[collectableResources.Count() % materials.size()],
                                        CollectableResource::ScaleType::Track, false, tier, config);
        collectable->LocalPosition = Center() + CollectableResource::RandomScatter();
        PushCollectableResource(std::move(collectable));
        collectablesCount -= tier.Capacity;
    }
}

void TrackNode::Destroy()
{
    grid.Place<EmptyTile>(coords);
}

void Link(TrackNode& from, TrackNode& to)
{
    from.SetNextNode(to);
    to.SetPrevNode(from);
}

} // namespace sawline
