#pragma once

#include "progression/abilities/UniqueAttributeHandler.h"

namespace sawline {

class Locomotive;
class ResourceTile;

// A tile that a saw breaks explodes, and its neighbours lose a share of the hit points they have left.
class DetonateAttributeHandler : public UniqueAttributeHandler {
public:
    Ref<Locomotive> locomotive;

    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::Detonate; }

private:
    static constexpr float preDetonateDuration = 0.1f;
    static constexpr float damageDelayFromDetonate = 0.15f;

    void OnFirstFrame() override;
    void OnResourceTileDestroy(Vec2Int coords);

    Routine Detonate(float share, Vec2Int centerCoords);
    void ApplyToResourceTiles(std::span<const Vec2Int> cells, const std::function<void(ResourceTile&)>& action) const;
};

} // namespace sawline
