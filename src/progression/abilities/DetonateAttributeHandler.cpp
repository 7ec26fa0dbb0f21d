/*
 * Lets a destroyed tile blow up and hurt the tiles around it. A destruction reported on the event
 * bus tries the attribute, and a success starts a routine of its own for that blast. It runs in
 * three beats: a warning effect, the explosion with a punch of the tiles, and last the damage.
 * Between the beats it keeps only coordinates, because tiles may disappear during the pauses.
 */
#include "progression/abilities/DetonateAttributeHandler.h"

#include "core/audio/AudioService.h"
#include "core/grid/GridCells.h"
#include "core/pools/VfxEmitter.h"
#include "progression/events/ResourceTileEventBus.h"
#include "train/locomotive/Locomotive.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

void DetonateAttributeHandler::OnFirstFrame()
{
    ResourceTileEventBus::Shared().OnDestroyed.Subscribe(*this, &DetonateAttributeHandler::OnResourceTileDestroy);
}

void DetonateAttributeHandler::OnResourceTileDestroy(Vec2Int coords)
{
    if (const UniqueAttributeData* data = TryActivateAttribute())
        StartRoutine(Detonate(data->StatModificationData.Value, coords));
}

Routine DetonateAttributeHandler::Detonate(float share, Vec2Int centerCoords)
{
    const std::vector<Vec2Int> cells = Helpers::GetCoordsInRadius(centerCoords, 1);
    const Vec3 center = GridGeneric::GetWorldPositionCentered(centerCoords);
    AudioService::Instance->PlaySfx(SfxTypeID::Detonate);
    VfxEmitter::Emit(VfxType::PreDetonate, center + Axis::up * 0.5f);
    co_await Seconds(preDetonateDuration);

    VfxEmitter::Emit(VfxType::Detonate, center);
    ApplyToResourceTiles(cells, [](const ResourceTile& tile) {
        // A tile may still be found in the grid with no hit points left, and it is not animated
        // then.
        if (tile.Visual() && tile.Hp() > 0)
            tile.Visual()->Animate(TileAnimationType::Punch, Vec3(0), {});
    });
    co_await Seconds(damageDelayFromDetonate);

    ApplyToResourceTiles(cells, [&](ResourceTile& tile) {
        // The share is taken from the hit points left at this moment, not from the maximum: a tile
        // with 80 left and a share of 0.25 is dealt 20.
        tile.SetDamage(*locomotive->ActiveNode(), tile.Hp() * share, DamageType::Effect);
    });
}

// The cells are looked up again on each call and those without a resource tile are skipped, so
// callers may pass coordinates gathered before a pause.
void DetonateAttributeHandler::ApplyToResourceTiles(std::span<const Vec2Int> cells,
                                                    const std::function<void(ResourceTile&)>& action) const
{
    for (Vec2Int cell : cells)
        if (ResourceTile* tile = locomotive->Grid().Find<ResourceTile>(cell))
            action(*tile);
}

} // namespace sawline
