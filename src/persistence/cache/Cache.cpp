/*
 * Limits the numbers of a loaded cache and names its modules for the ModulesContainer base.
 * PersistenceManager calls ClampValues right after loading, before any object reads the cache.
 */
#include "persistence/cache/Cache.h"

#include "core/helpers/SavedCount.h"

namespace sawline {
namespace {

constexpr double mostMoney = 1e30;
constexpr size_t mostWagons = 64;
// A larger load comes back as this many units, of the same total price.
constexpr int mostCollectables = 1'000'000;

} // namespace

void Cache::ClampValues()
{
    CargoWagonState& cargo = trainState.cargoWagonState;
    CollectablesOnTrack& onTrack = environmentState.collectablesOnTrack;
    TrainUpgradePricesState& prices = economyState.trainUpgradePricesState;

    for (double* money : {&inventory.coins, &cargo.collectablesTotalPrice, &onTrack.totalPrice})
        *money = std::clamp(*money, 0.0, mostMoney);
    // A count of 5,000,000 becomes 1,000,000 and -3 becomes 0. The total prices are limited on
    // their own above and do not follow the count.
    for (int* count : {&cargo.collectablesCount, &onTrack.count})
        *count = std::clamp(*count, 0, mostCollectables);
    for (int* level : {&trainState.maxSpeedLevel, &cargo.capacityLevel, &prices.addWagon, &prices.mergeWagons,
                       &prices.increaseSpeed, &prices.increaseCapacity})
        *level = SavedCount(*level);

    std::vector<int>& wagons = trainState.weaponWagonsState.levels;
    // A longer list loses the wagons at the rear, as the levels run front first; a shorter one
    // keeps its length.
    wagons.resize(std::min(wagons.size(), mostWagons));
}

std::span<const ModulesContainer::Slot> Cache::Slots() const
{
    // Each module with its version.
    static const Slot slots[] = {
        {&Cache::inventory, 1}, {&Cache::trainState, 1}, {&Cache::economyState, 1}, {&Cache::environmentState, 1}};
    // The span only points at the table, which is static so that it outlives the call.
    return slots;
}

} // namespace sawline
