#pragma once

#include "engine/math/OrderedSet.h"
#include "engine/scene/Component.h"
#include "persistence/Receivers.h"
#include "world/expansion/ExpansionTask.h"
#include "world/level/DurabilityDistributionMap.h"

namespace sawline {

class BuildingBase;
class GridCreator;
class TrainHead;

// Grows the loop into the ground that mining frees, one step a frame and never under the train. It also keeps the
// buildings beside the track and the durability map in step with the field.
class GridUpdater : public Component,
                    public IOrderable,
                    public ICacheInitializationReceiver,
                    public ICacheDeinitializationReceiver {
public:
    explicit GridUpdater(GridCreator& gridCreator);

    Ref<TrainHead> locomotive;
    std::vector<Ref<BuildingBase>> buildings; // every scan goes in this order

    GridGeneric& Grid() const;

    // Those that stand in place.
    std::span<const Ref<BuildingBase>> ActiveBuildings() const { return activeBuildings; }

    void OnInitialize(const Cache* cache) override;
    void OnDeinitialize(Cache& cache) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    // Keeping the due areas.
    void TryAddExpansionArea(GridObject& previous, GridObject& current);
    void AddAreasAround(GridObject* tile);
    void AddAreasOf(const TrackNode& node);
    void DiscoverAreasAlongLoop();
    void ReevaluateAreas(TrackNode& nodeOfLoop);

    // These give a node of the new track, or null when it stays as it is.
    TrackNode* ExpandBesideBuilding();
    TrackNode* ExpandElsewhere();
    bool CanMoveTrackBeside(const BuildingBase& building);

    void RefreshBuildings();
    void HandleBuildingsInteractions();
    void UpdateDurabilityDistributionMap(GridObject* tile);

    Ref<GridCreator> gridCreator;
    OrderedSet<ExpansionArea> expansionAreas; // the due ones; their order breaks ties
    OrderedSet<ExpansionArea> expansionAreasBuffer;
    std::vector<BoundingBox2D> blockedAreas;
    ExpansionTask task;
    std::vector<Ref<BuildingBase>> activeBuildings;
    DurabilityDistributionMap durabilityDistributionMap;
};

} // namespace sawline
