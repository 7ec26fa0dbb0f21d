#pragma once

#include "core/helpers/SharedAsset.h"
#include "engine/math/Vector.h"
#include "engine/scene/Event.h"

namespace sawline {

class ResourceTile;
class TrackNode;

// What happens to resource tiles, for listeners that do not know the tiles. Damage by effects is not announced.
class ResourceTileEventBus : public SharedAsset<ResourceTileEventBus> {
public:
    // Raised before the collectables are made, with the node of the wagon that hit.
    Event<ResourceTile&, TrackNode&> OnCollectablesDropped;
    // A hit that the tile survives, with the hit points it took.
    Event<ResourceTile&, double> OnDamaged;
    Event<Vec2Int> OnDestroyed;

    void TriggerDropCollectablesEvent(ResourceTile& tile, TrackNode& node) const
    {
        OnCollectablesDropped.Raise(tile, node);
    }
    void TriggerDamageReceivedEvent(ResourceTile& tile, double damage) const { OnDamaged.Raise(tile, damage); }
    void TriggerDestroyEvent(Vec2Int coords) const { OnDestroyed.Raise(coords); }
};

} // namespace sawline
