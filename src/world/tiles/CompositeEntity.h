#pragma once

#include "world/grid/GridObject.h"
#include "world/tiles/Deposit.h"
#include "world/tiles/IDamageable.h"

#include <vector>

namespace sawline {

class CollectableResourcesConfig;
class ICompositeEntityVisual;

// One mineable thing that covers several cells and is hit through any of them. It does not count towards the level's
// progress. Its cells own it.
class CompositeEntity {
public:
    static constexpr int collectablesCapacityPerTile = 12;

    // Makes the entity and puts its cells into the grid.
    static std::shared_ptr<CompositeEntity> Place(GridGeneric& grid, std::vector<Vec2Int> cells, double hp,
                                                  double hpMax, double collectablePrice,
                                                  CollectableResourcesConfig& config);
    CompositeEntity(GridGeneric& grid, std::vector<Vec2Int> cells, double hp, double hpMax, double collectablePrice,
                    CollectableResourcesConfig& config);

    // The entity works the same without a visual.
    void AttachVisual(std::shared_ptr<ICompositeEntityVisual> newVisual);
    const std::shared_ptr<ICompositeEntityVisual>& Visual() const { return visual; }

    double HP() const { return deposit.Hp(); }
    double MaxHp() const { return deposit.MaxHp(); }

    // Drops what is owed for the hits before this one. True when the entity is destroyed.
    bool SetDamage(TrackNode& sender, double damage);

private:
    void HandleDestruction();

    GridGeneric& grid;
    std::vector<Vec2Int> cells;
    Deposit deposit;
    double collectablePrice;
    CollectableResourcesConfig& collectableResousrcesConfig;
    std::shared_ptr<ICompositeEntityVisual> visual;
};

// One cell of a composite entity.
class CompositeEntityTile final : public GridObject, public IDamageable {
public:
    static constexpr CellKind cellKind = CellKind::CompositeEntity;

    CompositeEntityTile(GridGeneric& grid, Vec2Int coords, std::shared_ptr<CompositeEntity> entity)
        : GridObject(grid, coords, cellKind), entity(std::move(entity))
    {
    }

    CompositeEntity& Entity() const { return *entity; }

    IDamageable* AsDamageable() override { return this; }
    double MaxHp() const override { return entity->MaxHp(); }
    double Hp() const override { return entity->HP(); }
    bool IsRestrictDamageToFirstWagon() const override { return false; }
    Vec3 GetTopPosition() const override;
    bool SetDamage(TrackNode& sender, double damage, DamageType damageType,
                   std::span<const VisualizationType> visualizationTypes = {}) override;

private:
    std::shared_ptr<CompositeEntity> entity;
};

} // namespace sawline
