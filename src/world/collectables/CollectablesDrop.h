#pragma once

#include "world/collectables/CollectableResourcesConfig.h"

#include <memory>

namespace sawline {

class Material;
class TrackNode;

// Makes a collectable that jumps from the field onto the node. The price is that of one unit.
void DropCollectable(TrackNode& node, const CollectableResourceTierConfig& tier, double price,
                     std::shared_ptr<Material> material, CollectableResourcesConfig& config,
                     bool isHighlighted = false);

// Drops that many units in the largest pieces in force, each with a material that `pickMaterial` gives.
void DropCollectables(TrackNode& node, int count, double price, const auto& pickMaterial,
                      CollectableResourcesConfig& config)
{
    // The pieces themselves may bring larger tiers into force; those are for the next drop.
    for (const CollectableResourceTierConfig& tier : config.Tiers())
        for (; count >= tier.Capacity; count -= tier.Capacity)
            DropCollectable(node, tier, price, pickMaterial(), config);
}

} // namespace sawline
