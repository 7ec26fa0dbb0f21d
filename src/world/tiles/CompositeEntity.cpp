/*
 * Lets several grid cells share one pool of hit points. Place builds the entity and gives each
 * cell a tile that refers to it. A hit on one of these tiles is passed on to the entity, which
 * lowers its deposit, refreshes the visual and drops collectables. When the hit points run out,
 * the entity puts empty tiles into its cells, and the references held by the old tiles go with
 * them.
 */
#include "world/tiles/CompositeEntity.h"

#include "world/collectables/CollectablesDrop.h"
#include "world/tiles/ICompositeEntityVisual.h"
#include "world/track/TrackNode.h"

namespace sawline {

std::shared_ptr<CompositeEntity> CompositeEntity::Place(GridGeneric& grid, std::vector<Vec2Int> cells, double hp,
                                                        double hpMax, double collectablePrice,
                                                        CollectableResourcesConfig& config)
{
    auto entity = std::make_shared<CompositeEntity>(grid, std::move(cells), hp, hpMax, collectablePrice, config);
    for (Vec2Int cell : entity->cells)
        grid.Place<CompositeEntityTile>(cell, entity);
    return entity;
}

// The capacity is counted from this->cells, since the parameter is already moved from; this relies
// on cells being declared before deposit. Four cells give 4 * 12 = 48 units.
CompositeEntity::CompositeEntity(GridGeneric& grid, std::vector<Vec2Int> cells, double hp, double hpMax,
                                 double collectablePrice, CollectableResourcesConfig& config)
    : grid(grid),
      cells(std::move(cells)),
      deposit(hp, hpMax, collectablesCapacityPerTile * static_cast<int>(this->cells.size())),
      collectablePrice(collectablePrice),
      collectableResousrcesConfig(config)
{
}

void CompositeEntity::AttachVisual(std::shared_ptr<ICompositeEntityVisual> newVisual)
{
    visual = std::move(newVisual);
    deposit.UpdateVisualStage(*visual);
}

bool CompositeEntity::SetDamage(TrackNode& sender, double damage)
{
    if (HP() <= 0)
        return true;
    // Taken before the damage, so the drops run one hit behind: with 48 units and 100 hit points,
    // hits of 25 drop 0, 12, 12 and 12.
    const int due = deposit.TakeDueCollectables();
    deposit.TakeDamage(damage);
    if (visual)
        deposit.UpdateVisualStage(*visual);
    if (damage > 0)
        for (Vec2Int cell : cells)
            grid.SendUpdateNotification(cell);

    const auto pickMaterial = [&] { return visual ? visual->CollectablesMaterial() : nullptr; };
    DropCollectables(sender, due, collectablePrice, pickMaterial, collectableResousrcesConfig);

    if (HP() <= 0) {
        HandleDestruction();
        return true;
    }
    if (visual)
        visual->PlayInteractionAnimation(sender.Center());
    return false;
}

void CompositeEntity::HandleDestruction()
{
    if (visual) {
        visual->PlayDestructionEffect();
        visual->Disable();
    }
    // The tiles replaced here own the entity, so the caller must hold a reference of its own while
    // the loop reads cells.
    for (Vec2Int cell : cells)
        grid.Place<EmptyTile>(cell);
}

Vec3 CompositeEntityTile::GetTopPosition() const
{
    return entity->Visual() ? entity->Visual()->GetTopPosition() : GridGeneric::GetWorldPositionCentered(coords);
}

bool CompositeEntityTile::SetDamage(TrackNode& sender, double damage, DamageType, std::span<const VisualizationType>)
{
    // The last hit takes away every cell that owns the entity, this one too.
    const std::shared_ptr<CompositeEntity> keptAlive = entity;
    return keptAlive->SetDamage(sender, damage);
}

} // namespace sawline
