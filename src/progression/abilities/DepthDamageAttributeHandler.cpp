/*
 * Turns a hit of the first weapon wagon into a chain of lightning strikes that leads away from the
 * track. When the hit activates the attribute, the path and the damage are fixed at once and
 * handed to a routine. The routine walks the path, pauses before each strike and passes over cells
 * that hold no suitable tile, without a pause for them.
 */
#include "progression/abilities/DepthDamageAttributeHandler.h"

#include "core/audio/AudioService.h"
#include "core/pools/VfxEmitter.h"
#include "train/locomotive/Locomotive.h"
#include "train/wagons/WagonWeapon.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

Vec3 GetLightningPositionOnResource(const ResourceTile& tile)
{
    return tile.GetTopPosition() - Axis::up * 0.5f;
}

// A tile that fails this test does not end the chain, as StrikeAlong goes on to the next cell.
bool Conducts(const ResourceTile& tile)
{
    return tile.ResourceType() == ResourceTypeID::Default && !tile.IsRestrictDamageToFirstWagon();
}

} // namespace

void DepthDamageAttributeHandler::OnFirstFrame()
{
    locomotive->FirstWeaponWagon().OnDamaged.Subscribe(*this, &DepthDamageAttributeHandler::OnDamage);
}

void DepthDamageAttributeHandler::OnDamage(Vec2Int damagedTileCoords, const TrackNode& trackNode)
{
    if (const UniqueAttributeData* data = TryActivateAttribute())
        DamageInDepth(*data, damagedTileCoords, trackNode);
}

void DepthDamageAttributeHandler::DamageInDepth(const UniqueAttributeData& data, Vec2Int damagedTileCoords,
                                                const TrackNode& trackNode)
{
    AudioService::Instance->PlaySfx(SfxTypeID::ElectricityDamage);
    // The lookup may find no tile, and then only the first sphere is left out. The chain starts
    // all the same.
    if (const ResourceTile* tile = trackNode.grid.Find<ResourceTile>(damagedTileCoords))
        VfxEmitter::Emit(VfxType::LightningSphere, GetLightningPositionOnResource(*tile));

    const double value = data.StatModificationData.Value;
    const LightningPath path = GetDistributionCoords(trackNode.DirectionToNextNode(), damagedTileCoords);
    // The value enters squared: with a total damage of 100, a value of 2 gives 400 for each
    // strike.
    StartRoutine(StrikeAlong(path, locomotive->GetTotalDamage() * value * value));
}

// The path is taken by value because the routine outlives DamageInDepth, where the array is a
// local variable.
Routine DepthDamageAttributeHandler::StrikeAlong(LightningPath path, double damage) const
{
    for (Vec2Int cell : path) {
        ResourceTile* found = locomotive->Grid().Find<ResourceTile>(cell);
        if (!found || !Conducts(*found))
            continue;
        // Other damage may destroy the tile during the pause. The shared pointer keeps the object
        // alive until the strike is over.
        const std::shared_ptr<ResourceTile> tile = Share(*found);
        co_await Seconds(strikeInterval);
        Strike(*tile, damage);
    }
}

void DepthDamageAttributeHandler::Strike(ResourceTile& tile, double damage) const
{
    const bool isDestroyed = tile.SetDamage(*locomotive->FirstWeaponWagon().ActiveNode(), damage, DamageType::Effect);
    if (!isDestroyed && tile.Visual())
        tile.Visual()->Animate(TileAnimationType::YellowSquashPlusBlink, Vec3(0), {});
    // The tile may have been destroyed by the damage above, but its position can still be read
    // because StrikeAlong holds a share of it.
    VfxEmitter::Emit(VfxType::LightningSphere, GetLightningPositionOnResource(tile));
}

} // namespace sawline
