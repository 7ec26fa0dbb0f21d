#pragma once

#include "engine/scene/Component.h"
#include "persistence/Receivers.h"
#include "world/grid/GridGeneric.h"
#include "world/level/FieldPlan.h"

namespace sawline {

class CompositeEntity;
class ResourceTile;
class TrackNode;
struct CollectablesOnTrack;

// Builds the world when a level starts: the field with its saved damage, the loop, and what lay on the track.
class GridCreator : public Component,
                    public IOrderable,
                    public ICacheInitializationReceiver,
                    public ICacheDeinitializationReceiver {
public:
    explicit GridCreator(GridCreatorConfig config);

    const GridCreatorConfig& Config() const { return config; }

    // All free ground until the level starts.
    GridGeneric& Grid() { return grid; }

    void OnInitialize(const Cache* cache) override;
    void OnDeinitialize(Cache& cache) override;

    int seed = 887158510;          // for the choice among the blueprints of a tile id
    Event<int> OnTrackInitialized; // with the number of nodes

    // For whoever gives them their visuals.
    Event<ResourceTile&, const FieldPlan::Mineable&> OnResourceTilePlaced;
    Event<CompositeEntity&, const FieldPlan::Mineable&> OnCompositeEntityPlaced;

private:
    static constexpr int collectablesPerNode = 256;

    void SetShaderValues() const;
    void InitializeLevel(const Cache* cache);
    void ProcessLevelLayout(const FieldPlan& plan, const DurabilityDistributionMap& durability);
    void InitializeResourceTile(const FieldPlan::Mineable& tile, float durability);
    void InitializeCompositeEntity(const FieldPlan::Mineable& entity, float durability);
    void InitializeTrackNodes(const LoopTracer::Loop& loop);
    static void RestoreCollectables(TrackNode& start, const CollectablesOnTrack& saved);
    static int GetCollectablesAmount(int& count);
    static CollectablesOnTrack DeinitializeCollectables();

    GridCreatorConfig config;
    GridGeneric grid;
};

} // namespace sawline
