/*
 * Declares a grid cell that can be both hit and burned, and the stats that it is built from. The
 * tile joins a deposit, which keeps the hit points and the units owed, with an optional visual
 * that shows what happens. It has to be owned by shared pointers, because a hit and a fire each
 * take a further reference to it.
 */
#pragma once

#include "engine/scene/Routine.h"
#include "world/blueprints/AdditionalOptions.h"
#include "world/grid/GridObject.h"
#include "world/tiles/Deposit.h"
#include "world/tiles/IBurnable.h"
#include "world/tiles/IDamageable.h"
#include "world/tiles/ResourceTypeID.h"

namespace sawline {

class CollectableResourcesConfig;
class IResourceTileVisual;
struct ResourceTileBlueprint;

// What a level makes of one of its resource levels.
struct ResourceTileStats {
    int level = 0; // the index of the level option
    ResourceTypeID resourceType = ResourceTypeID::Default;
    double hp = 1;
    double hpMax = 1;
    int maxCollectablesAmount = 0;
    double collectablePrice = 0;
    std::span<const std::shared_ptr<ITileAdditionalOption>> additionalOptions; // they stay the level option's
};

// A mineable cell. It drops collectables as it loses hit points, and leaves free ground behind.
class ResourceTile final : public GridObject, public IDamageable, public IBurnable {
public:
    static constexpr CellKind cellKind = CellKind::Resource;

    ResourceTile(GridGeneric& grid, Vec2Int coords, const ResourceTileStats& stats,
                 const ResourceTileBlueprint& blueprint, CollectableResourcesConfig& collectableResourcesConfig);

    // The tile works the same without a visual.
    void AttachVisual(std::shared_ptr<IResourceTileVisual> newVisual);
    const std::shared_ptr<IResourceTileVisual>& Visual() const { return visual; }

    ResourceTypeID ResourceType() const { return resourceType; }
    // The worth of a full deposit, whatever has dropped already; CollectablesPriceMultiplayer is
    // not part of it.
    double TotalPrice() const { return CollectablePrice * deposit.CollectablesMaxCapacity(); }
    void ChangeCollectablesPriceBoostState(bool enable) { IsCollectablesPriceBoostEnabled = enable; }

    // The first option that is a T, or null.
    template<class T>
    T* TryGetAdditionalOption() const
    {
        // The cast also finds options of classes derived from T. The tile does not own what it
        // returns, so the pointer is good only as long as the level option's list.
        for (const auto& option : additionalOptions)
            if (T* found = dynamic_cast<T*>(option.get()))
                return found;
        return nullptr;
    }

    IDamageable* AsDamageable() override { return this; }
    double MaxHp() const override { return deposit.MaxHp(); }
    double Hp() const override { return deposit.Hp(); }
    bool IsRestrictDamageToFirstWagon() const override { return isRestrictDamageToFirstWagon; }
    Vec3 GetTopPosition() const override;
    bool SetDamage(TrackNode& sender, double damage, DamageType damageType,
                   std::span<const VisualizationType> visualizationTypes = {}) override;

    Vec3 GetPosition() const override;
    void Burn(BaseTrackUser& locomotive, const BurningData& burningData) override;

    const int Level;
    double CollectablePrice; // of one unit
    // Applied in DropDueCollectables, at the moment of the drop.
    int CollectablesPriceMultiplayer = 1;
    bool IsCollectablesPriceBoostEnabled = false;

private:
    void DropDueCollectables(TrackNode& node);
    void ShowImpact(Vec3 origin, bool hasShockwave);
    void ShowReaction(Vec3 origin, bool isCrit, bool isHeavy);
    void HandleDestruction(Vec3 origin, DamageType damageType);
    void HandleGoldDestruction() const;
    void HandleFireworkDestruction();
    void HandleNitroDestruction();
    // Puts an empty tile into the cell, which may free this one unless a caller holds a shared
    // reference.
    void Destroy();
    Routine BurnDown(Ref<BaseTrackUser> locomotive, BurningData burningData, std::shared_ptr<ResourceTile> keptAlive);

    Deposit deposit;
    ResourceTypeID resourceType;
    // A view, not a copy: the list behind it must outlive the tile.
    std::span<const std::shared_ptr<ITileAdditionalOption>> additionalOptions;
    CollectableResourcesConfig& collectableResourcesConfig;
    bool isBlock;
    bool isRestrictDamageToFirstWagon;
    // Set from the start of BurnDown until just before OnBurnFinished; meanwhile Burn starts no
    // second fire.
    bool isBurning = false;
    // May be null. Shared, because the firework's callback may still need it after the tile is
    // gone.
    std::shared_ptr<IResourceTileVisual> visual;
};

} // namespace sawline
