/*
 * Holds the plain records that make up a level's cache, each described to Boost.Describe so that
 * code can go through its members. The four with a storedTypeName are the modules that Cache
 * holds, and the others are nested in them. In a fresh record the numbers are zero, the list is
 * empty and the map is absent.
 */
#pragma once

#include "persistence/cache/SerializableTexture2D.h"

namespace sawline {

// The records of the level cache. Their member names and type names are the stored format.

namespace Modules {

struct Inventory {
    // The part after the last dot, here Inventory, names the module's file, and the full name is
    // what migration handlers are looked up by.
    static constexpr auto storedTypeName = "Persistence.Storage.Cache.Modules.Inventory";

    double coins = 0;
};
// A new member has to be listed here too, since Boost.Describe knows only the members it is given.
BOOST_DESCRIBE_STRUCT(Inventory, (), (coins))

} // namespace Modules

struct CargoWagonState {
    int capacityLevel = 0;
    int collectablesCount = 0; // in units of capacity
    // For all the units together, not for each.
    double collectablesTotalPrice = 0;
};
BOOST_DESCRIBE_STRUCT(CargoWagonState, (), (capacityLevel, collectablesCount, collectablesTotalPrice))

struct WeaponWagonsState {
    std::vector<int> levels; // front first
};
BOOST_DESCRIBE_STRUCT(WeaponWagonsState, (), (levels))

struct TrainState {
    static constexpr auto storedTypeName = "Persistence.Storage.Cache.Modules.TrainState";

    int maxSpeedLevel = 0;
    CargoWagonState cargoWagonState;
    WeaponWagonsState weaponWagonsState;
};
BOOST_DESCRIBE_STRUCT(TrainState, (), (maxSpeedLevel, cargoWagonState, weaponWagonsState))

// The purchase level of each upgrade.
struct TrainUpgradePricesState {
    int addWagon = 0;
    int mergeWagons = 0;
    int increaseSpeed = 0;
    int increaseCapacity = 0;
};
BOOST_DESCRIBE_STRUCT(TrainUpgradePricesState, (), (addWagon, mergeWagons, increaseSpeed, increaseCapacity))

struct EconomyState {
    static constexpr auto storedTypeName = "Persistence.Storage.Cache.Modules.EconomyState";

    TrainUpgradePricesState trainUpgradePricesState;
};
BOOST_DESCRIBE_STRUCT(EconomyState, (), (trainUpgradePricesState))

struct CollectablesOnTrack {
    int count = 0;
    double totalPrice = 0;
};
BOOST_DESCRIBE_STRUCT(CollectablesOnTrack, (), (count, totalPrice))

struct EnvironmentState {
    static constexpr auto storedTypeName = "Persistence.Storage.Cache.Modules.EnvironmentState";

    // Can be absent, so a reader has to check before using it.
    std::optional<SerializableTexture2D> durabilityDistributionMap;
    CollectablesOnTrack collectablesOnTrack;
};
BOOST_DESCRIBE_STRUCT(EnvironmentState, (), (durabilityDistributionMap, collectablesOnTrack))

} // namespace sawline
