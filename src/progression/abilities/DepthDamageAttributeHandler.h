#pragma once

#include "progression/abilities/LightningPath.h"
#include "progression/abilities/UniqueAttributeHandler.h"

namespace sawline {

class Locomotive;
class ResourceTile;
class TrackNode;

// A hit of the first saw sends lightning from tile to tile, deep into the field.
class DepthDamageAttributeHandler : public UniqueAttributeHandler {
public:
    Ref<Locomotive> locomotive;

    UniqueImplementationType GetUniqueAbilityType() const override { return UniqueImplementationType::DamageInDepth; }

private:
    static constexpr float strikeInterval = 0.075f;

    void OnFirstFrame() override;
    void OnDamage(Vec2Int damagedTileCoords, const TrackNode& trackNode);

    void DamageInDepth(const UniqueAttributeData& data, Vec2Int damagedTileCoords, const TrackNode& trackNode);
    Routine StrikeAlong(LightningPath path, double damage) const;
    void Strike(ResourceTile& tile, double damage) const;
};

} // namespace sawline
