#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/Singleton.h"
#include "train/riders/WagonBase.h"
#include "world/collectables/Pile.h"

namespace sawline {

class Cache;
class Locomotive;
class MeshRenderer;
struct CollectableResourceTierConfig;

// The wagon behind the locomotive. It gathers what lies on the track into its pile, up to a capacity in units.
class WagonCargo : public SceneSingleton<WagonCargo, WagonBase> {
public:
    static constexpr int pileWidth = 5;
    static constexpr int pileDepth = 5;
    static constexpr float cellSize = 0.12f;

    Ref<Locomotive> locomotive;
    Ref<Transform> container;
    Curve scaleCurve = 1;
    std::vector<Ref<MeshRenderer>> glowingMeshRenderers;

    // The locomotive loads and saves the pile. Until then there is none.
    void InitializePile(const Cache* cache);
    void DeinitializePile(Cache& cache) const;
    CollectableResourcesPile* Pile() { return pile ? &*pile : nullptr; }

    int UtilizedCapacity() const { return pile ? pile->UtilizedCapacity() : 0; }
    int PileCapacity() const { return pileCapacity; } // with the Capacity stat
    int PileCapacityByLevel() const;
    bool IsFull() const { return !isInfiniteCapacityEnabled && UtilizedCapacity() >= pileCapacity; }

    void IncreaseCapacity();
    void EnableInfiniteCapacity();
    void DisableInfiniteCapacity();
    bool IsInfiniteCapacityEnabled() const { return isInfiniteCapacityEnabled; }

    // Takes from the node behind, this one and the three ahead.
    void GrabCollectableResources(TrackNode& activeNode);

    // For whoever has taken from the pile.
    void UpdateCapacityScale() const { OnFillmentChanged.Raise(UtilizedCapacity()); }

    // What the capacity scale shows.
    Event<int> OnFillmentChanged;
    Event<int> OnCapacityChanged;
    Event<bool> OnInfiniteCapacityChanged;
    Event<> OnUpgraded; // a purchase, or the start of infinite capacity

private:
    static constexpr float upgradeAnimationDuration = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateCapacity();

    float FillRatio() const;
    void RestoreLoad(int units, double totalPrice);
    void GrabFrom(TrackNode& node, std::optional<Vec3> grabZoneStart);
    void Repack(CollectableResource& picked, float delay);

    void PlayUpgradeAnimation();
    Routine Pulse();

    std::optional<CollectableResourcesPile> pile;
    int pileCapacity = 0;
    int pileCapacityLevel = 1;
    bool isInfiniteCapacityEnabled = false;
    RoutineSlot upgradeAnimation;
};

} // namespace sawline
