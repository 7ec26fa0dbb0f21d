/*
 * Reads the player's and the level's numbers from the game's shared objects and throws at the
 * first one that is negative or not finite. CheckCounters goes through the wallet and then the
 * level, and does nothing until there is a locomotive.
 */
#include "playtest/Counters.h"

#include "persistence/wallet/Inventory.h"
#include "playtest/Failure.h"
#include "progression/levels/ProgressTracker.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "world/collectables/CollectableResourcesConfig.h"

namespace sawline::playtest {
namespace {

// NaN is not below 0 in a comparison, so isfinite has to catch it, along with both infinities.
void Check(std::string_view counter, double value)
{
    if (!std::isfinite(value) || value < 0)
        throw Failure("{} is {}", counter, value);
}

void CheckWallet(const Inventory& wallet)
{
    Check("coins", wallet.coins.Value());
    Check("gems", wallet.gems.Value());
    Check("keys", wallet.lootboxKeys.Value());
    Check("skip-its", wallet.skipits.Value());
    Check("TNT", wallet.tnt.Value());
    Check("fuel", wallet.nitroFuel.Value());
    for (const Blueprint& blueprint : wallet.blueprints.blueprints)
        Check("a count of blueprints", blueprint.amount);
}

// Counts on the ProgressTracker and the cargo being there whenever a locomotive is.
void CheckLevel(Locomotive& locomotive)
{
    Check("the progress", ProgressTracker::Instance->LocalProgress());
    Check("the count of tiles left", ProgressTracker::Instance->TilesLeft());
    Check("the load", locomotive.CargoWagon().UtilizedCapacity());
    Check("the capacity", locomotive.CargoWagon().PileCapacity());
    Check("the count on the track", CollectableResourcesConfig::Shared().CapacityOnTrack());
    Check("the price on the track", CollectableResourcesConfig::Shared().PriceOnTrack());
    // A length cannot be negative; this one catches a position that has become NaN or infinite.
    Check("the train's distance from the origin", glm::length(locomotive.GetTransform().Position()));
}

} // namespace

void CheckCounters()
{
    // The wallet reads its keys at their first use, which must not come before the import of old saves.
    if (!Locomotive::Instance)
        return;
    CheckWallet(Inventory::Shared());
    CheckLevel(*Locomotive::Instance);
}

} // namespace sawline::playtest
