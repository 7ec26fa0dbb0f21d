/*
 * Builds the level's field from its configuration and the saved damage, and lays the track through
 * it. The layouts become a plan, the plan and the damage become terrain, and the terrain yields a
 * closed loop; then tiles are placed, track nodes are placed and linked, and saved collectables
 * are put back on them. Events report each placed tile or composite and, last, the finished track.
 * On the way out the collectables on the track are written to the cache.
 */
#include "world/level/GridCreator.h"

#include "engine/platform/Log.h"
#include "engine/render/Shader.h"
#include "persistence/cache/Cache.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/level/DurabilityDistributionMap.h"
#include "world/tiles/CompositeEntity.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline {

// The parameter has been moved from when the grid is made, so its size is read from the member
// through this->config. Members are initialised in the order of their declaration, so config must
// be declared before grid.
GridCreator::GridCreator(GridCreatorConfig config)
    : config(std::move(config)), grid(this->config.gridSize.x, this->config.gridSize.y)
{
}

void GridCreator::OnInitialize(const Cache* cache)
{
    // The configuration and the collectables are set up before InitializeLevel, which draws on
    // both.
    config.Initialize(DifficultyInputs::Current());
    CollectableResourcesConfig::Shared().Setup();
    SetShaderValues();
    InitializeLevel(cache);
}

void GridCreator::InitializeLevel(const Cache* cache)
{
    // Without saved damage the map stays empty and every cell counts as whole, so a new level
    // takes the same path as a restored one.
    DurabilityDistributionMap durability;
    if (cache && cache->environmentState.durabilityDistributionMap)
        durability = DurabilityDistributionMap(*cache->environmentState.durabilityDistributionMap);

    // The loop comes first: nothing is built, or counted, for a field that has none.
    const FieldPlan plan(config, seed);
    std::optional<LoopTracer::Loop> loop = LoopTracer(plan.Terrain(durability)).FindLoop();
    if (!loop) {
        Log::Error("The saved field has no closed loop, so it is laid out undamaged.");
        // The plan does not depend on damage and can be used again. The map itself is reset, not
        // just the terrain, so the tiles placed below match the ground on which the loop was
        // found.
        durability = {};
        loop = LoopTracer(plan.Terrain(durability)).FindLoop();
    }

    ProcessLevelLayout(plan, durability);
    InitializeTrackNodes(loop.value());
    // Restoring walks from node to node, so it has to wait until the loop is linked.
    if (cache)
        RestoreCollectables(*grid.Find<TrackNode>(loop->front()), cache->environmentState.collectablesOnTrack);
    OnTrackInitialized.Raise(static_cast<int>(loop->size()));
}

void GridCreator::OnDeinitialize(Cache& cache)
{
    cache.environmentState.collectablesOnTrack = DeinitializeCollectables();
}

// Keeps only the total count and the total price. How the collectables were spread over the nodes
// is not saved.
CollectablesOnTrack GridCreator::DeinitializeCollectables()
{
    const CollectableResourcesConfig& collectables = CollectableResourcesConfig::Shared();
    return {collectables.CapacityOnTrack(), collectables.PriceOnTrack()};
}

void GridCreator::SetShaderValues() const
{
    Shader::Globals().SetVector("_Origin", Vec4(0));
    Shader::Globals().SetFloat("_GridWidth", static_cast<float>(grid.Width()));
    Shader::Globals().SetFloat("_GridHeight", static_cast<float>(grid.Height()));
}

void GridCreator::ProcessLevelLayout(const FieldPlan& plan, const DurabilityDistributionMap& durability)
{
    for (Vec2Int cell : plan.water)
        grid.Place<EnvironmentTile>(cell);
    for (const FieldPlan::Mineable& mineable : plan.mineables) {
        if (mineable.resource)
            InitializeResourceTile(mineable, durability.GetDurability(mineable.cell));
        else
            InitializeCompositeEntity(mineable, durability.GetDurability(mineable.cell));
    }
}

void GridCreator::InitializeResourceTile(const FieldPlan::Mineable& tile, float durability)
{
    const LevelOption& option = config.levelOptions[tile.levelIndex];
    // Counted before the check for damage, so a type counts even when its tile has already been
    // destroyed.
    ResourceTypesTracker::Instance->UpdateImmutableResourceTypesCounter(option.resourceType);
    // An exact comparison works because an alpha of 0 reads back as exactly 0. It has to agree
    // with FieldPlan::Terrain, which frees the same cells for the track; otherwise tiles could
    // stand in its way.
    if (durability == 0)
        return;

    const LevelBalance& balance = config.balance;
    const double hpMax = option.resourceDurability * balance.FinalHealthMultiplier();
    // The saved share is applied to the maximum after the health multiplier: 100 points at 1.5
    // with a share of 0.2 give 30 of 150. The number of collectables is rounded up, so 3 at 1.25
    // is 3.75 and becomes 4.
    const ResourceTileStats stats{
        .level = tile.levelIndex,
        .resourceType = option.resourceType,
        .hp = hpMax * durability,
        .hpMax = hpMax,
        .maxCollectablesAmount = CeilToInt(balance.FinalCollectablesAmountMultiplier() *
                                           static_cast<float>(option.resourceMaxCollectablesAmount)),
        .collectablePrice = option.resourceCollectablesPrice * balance.FinalCollectablesPriceMultiplier(),
        .additionalOptions = option.additionalOptions,
    };
    const auto placed =
        grid.Place<ResourceTile>(tile.cell, stats, *tile.resource, CollectableResourcesConfig::Shared());
    OnResourceTilePlaced.Raise(*placed, tile);
}

// The level's multipliers do not apply to these.
void GridCreator::InitializeCompositeEntity(const FieldPlan::Mineable& entity, float durability)
{
    if (durability == 0)
        return;
    const LevelOption& option = config.levelOptions[entity.levelIndex];
    // Damage lowers only the current hit points; the maximum is passed on whole.
    const auto placed =
        CompositeEntity::Place(grid, entity.Cells(), option.resourceDurability * durability, option.resourceDurability,
                               option.resourceCollectablesPrice, CollectableResourcesConfig::Shared());
    OnCompositeEntityPlaced.Raise(*placed, entity);
}

void GridCreator::InitializeTrackNodes(const LoopTracer::Loop& loop)
{
    // All nodes are placed before any is linked, since each link needs the next node to exist. The
    // remainder closes the ring: in a loop of 8, node 7 is linked to node 0.
    for (Vec2Int cell : loop)
        grid.Place<TrackNode>(cell);
    for (size_t i = 0; i < loop.size(); ++i)
        Link(*grid.Find<TrackNode>(loop[i]), *grid.Find<TrackNode>(loop[(i + 1) % loop.size()]));
}

// A portion for each node, round the loop as often as it takes.
void GridCreator::RestoreCollectables(TrackNode& start, const CollectablesOnTrack& saved)
{
    TrackNode* node = &start;
    // GetCollectablesAmount lowers remaining, which is what ends the loop. Each collectable gets
    // the average price: a total of 100 for 20 makes 5 each. With a count of 0 the body never
    // runs, so nothing is divided by zero.
    for (int remaining = saved.count; remaining > 0; node = node->NextNode())
        node->AddCollectableResources(GetCollectablesAmount(remaining), saved.totalPrice / saved.count,
                                      CollectableResourcesConfig::Shared());
}

// Takes one portion off the count.
int GridCreator::GetCollectablesAmount(int& count)
{
    // The last portion may be smaller: with 3 per node, a count of 7 is handed out as 3, 3 and 1.
    const int portion = std::min(count, collectablesPerNode);
    count -= portion;
    return portion;
}

} // namespace sawline
