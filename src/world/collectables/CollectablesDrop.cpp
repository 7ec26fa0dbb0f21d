/*
 * Creates a piece at track scale, hands it to the node and then starts its jump there. The node
 * has the piece while it is still in the air, and the scene's animator must exist by then.
 */
#include "world/collectables/CollectablesDrop.h"

#include "world/collectables/CollectableResource.h"
#include "world/collectables/CollectableResourcesAnimator.h"
#include "world/track/TrackNode.h"

namespace sawline {

void DropCollectable(TrackNode& node, const CollectableResourceTierConfig& tier, double price,
                     std::shared_ptr<Material> material, CollectableResourcesConfig& config, bool isHighlighted)
{
    const auto collectable = CollectableResource::Create(
        price, std::move(material), CollectableResource::ScaleType::Track, isHighlighted, tier, config);
    node.PushCollectableResource(collectable);
    CollectableResourcesAnimator::Instance->JumpToTrackNode(collectable, node);
}

} // namespace sawline
