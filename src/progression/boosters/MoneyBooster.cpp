/*
 * Spreads a price boost and a golden look over the resource tiles as a breadth-first wave. The
 * wave starts from the cells tied to the track loop and handles one ring of neighbours per step,
 * with a short pause between steps. Switching the boost off runs the same wave with the opposite
 * setting. Both share one routine slot, a queue and a set of visited cells, so a new wave replaces
 * the one before it.
 */
#include "progression/boosters/MoneyBooster.h"

#include "core/audio/AudioService.h"
#include "core/grid/GridDirections.h"
#include "progression/boosters/BoostersConfig.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "train/locomotive/Locomotive.h"
#include "world/station/SellingStation.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"
#include "world/visuals/MaterialsPicker.h"

namespace sawline {

namespace {

constexpr int collectablesPriceMultiplayer = 3;
constexpr int sellsCountThreshold = 5;
constexpr float delayBetweenGroups = 0.1f;

} // namespace

// The two materials are made once and handed to each gilded tile.
MoneyBooster::MoneyBooster(Locomotive& locomotive)
    : BoosterExtended(Effect::Continuous),
      locomotive(locomotive),
      resourceGoldMaterial(Material::Lit(Config<BoostersConfig>().resourceGoldColor)),
      collectableGoldMaterial(MaterialsPicker::Collectable(Config<BoostersConfig>().collectableGoldColor))
{
    resourceGoldMaterial->SetFloat("_Recolor", 1);
}

bool MoneyBooster::IsDisplayable() const
{
    // Counts the sales seen since this component's first frame, so the fifth one unlocks the
    // offer.
    return sellsCount >= sellsCountThreshold;
}

void MoneyBooster::OnFirstFrame()
{
    BoosterExtended::OnFirstFrame();
    SellingStation::Instance->OnResoucesSold.Subscribe(*this, &MoneyBooster::IncreaseSellsCounter);
}

std::string MoneyBooster::AnalyticsEvent() const
{
    return AnalyticsEventsLibrary::rewardedBoostMoney;
}

std::string MoneyBooster::RewardText() const
{
    return fmt::format("x{0}", collectablesPriceMultiplayer);
}

Routine MoneyBooster::Spread(bool isBoosting)
{
    InitResourcesToProcess();
    while (!resourcesToProcess.empty()) {
        ProcessResourcesGroup(isBoosting);
        co_await Seconds(delayBetweenGroups);
    }
}

void MoneyBooster::InitResourcesToProcess()
{
    // An earlier wave may have been cut short, with cells still queued and marked.
    processedCoords.clear();
    resourcesToProcess = {};
    VisitLoop(*locomotive->ActiveNode(), [&](const TrackNode& node) {
        for (Vec2Int cell : {node.FirstTiedTileCoords(), node.MidTiedTileCoords(), node.LastTiedTileCoords()})
            Reach(cell);
    });
}

void MoneyBooster::ProcessResourcesGroup(bool isBoosting)
{
    AudioService::Instance->PlaySfx(isBoosting ? SfxTypeID::EnableMoneyBooster : SfxTypeID::DisableMoneyBooster);
    // The size is taken before the loop, as the loop itself queues the next ring. If 4 cells are
    // queued and they reach 6 more, this step handles the 4 and leaves the 6 for the next.
    for (size_t left = resourcesToProcess.size(); left > 0; --left) {
        const Vec2Int cell = resourcesToProcess.front();
        resourcesToProcess.pop();
        // It may have been mined since the wave reached it.
        if (auto* tile = locomotive->Grid().Find<ResourceTile>(cell))
            Gild(*tile, isBoosting);
        // Runs even if the tile has gone, so that the wave goes on past a cell mined in the
        // meantime.
        for (Vec2Int offset : GridNeighborDirections::neighboringTileOffsets)
            Reach(cell + offset);
    }
}

void MoneyBooster::Reach(Vec2Int cell)
{
    // The tile is looked up first, so empty cells are neither marked nor queued, and the wave does
    // not cross them. The set keeps a cell from being queued twice, without which the wave would
    // never end.
    if (locomotive->Grid().Find<ResourceTile>(cell) && processedCoords.insert(cell).second)
        resourcesToProcess.push(cell);
}

void MoneyBooster::Gild(ResourceTile& tile, bool isBoosting) const
{
    tile.ChangeCollectablesPriceBoostState(isBoosting);
    tile.CollectablesPriceMultiplayer = isBoosting ? collectablesPriceMultiplayer : 1;
    // The price changes for other types as well, but they keep their own look.
    if (tile.ResourceType() != ResourceTypeID::Default)
        return;

    IResourceTileVisual& visual = *tile.Visual();
    if (isBoosting) {
        visual.OverrideSharedMaterials(resourceGoldMaterial);
        visual.OverrideCollectableMaterials(collectableGoldMaterial);
        visual.SetAnimationType(TileAnimationType::Punch);
    } else {
        visual.ResetSharedMaterials();
        visual.ResetCollectableMaterials();
        visual.ResetAnimationType();
    }
    // Plays one punch right away in both directions, whatever animation type the tile was just
    // given or returned to.
    visual.Animate(TileAnimationType::Punch, Vec3(0), nullptr);
}

} // namespace sawline
