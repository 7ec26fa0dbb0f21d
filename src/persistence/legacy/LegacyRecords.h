/*
 * Describes the JSON documents that the import reads from the old save folders. A record with a
 * `path` is a whole file, and the others are parts nested in such a file. The names given to
 * BOOST_DESCRIBE_STRUCT are the members' own, so renaming a member also changes the name by which
 * it is described. Numbers start at 0, so an untouched record stands for no progress.
 */
#pragma once

#include "engine/assets/Describe.h"

#include <optional>
#include <vector>

// The plain JSON files of the previous save layout, as far as the import reads them. Names are the stored format.
namespace sawline::Legacy {

struct WalletData {
    static constexpr auto path = "LevelCache/WalletData_-1450128008.json";

    int currency = 0;
};
BOOST_DESCRIBE_STRUCT(WalletData, (), (currency))

// `size` collectables of one price.
struct CollectabesGroupData {
    // Equal pieces are counted, not listed: price 5 and size 20 stand for twenty collectables at 5
    // each.
    int price = 0;
    int size = 0;
};
BOOST_DESCRIBE_STRUCT(CollectabesGroupData, (), (price, size))

struct CollectabesData {
    static constexpr auto path = "LevelCache/CollectablePriceGroupsData_1465435350.json";

    // The cargo of the wagons below uses the same group record, so a change to it affects both
    // files.
    std::vector<CollectabesGroupData> Items;
};
BOOST_DESCRIBE_STRUCT(CollectabesData, (), (Items))

struct UpgradesData {
    static constexpr auto path = "LevelCache/UpgradesData_716416935.json";

    int addWagonPriceLevel = 0;
    int mergeWagonsPriceLevel = 0;
    int increaseSpeedPriceLevel = 0;
    int increaseCapacityPriceLevel = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradesData, (),
                      (addWagonPriceLevel, mergeWagonsPriceLevel, increaseSpeedPriceLevel, increaseCapacityPriceLevel))

struct TrainMovementData {
    static constexpr auto path = "LevelCache/TrainMovementData_-135863745.json";

    int maxSpeedLevel = 0;
};
BOOST_DESCRIBE_STRUCT(TrainMovementData, (), (maxSpeedLevel))

struct WagonCargoData {
    std::vector<CollectabesGroupData> collectablePriceGroups;
    int pileCapacityLevel = 0;
};
BOOST_DESCRIBE_STRUCT(WagonCargoData, (), (collectablePriceGroups, pileCapacityLevel))

struct WagonWeaponData {
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(WagonWeaponData, (), (level))

struct LocomotiveData {
    static constexpr auto path = "LevelCache/LocomotiveData_-1983071261.json";

    WagonCargoData wagonCargoData;
    std::vector<WagonWeaponData> wagonWeaponDatas;
};
BOOST_DESCRIBE_STRUCT(LocomotiveData, (), (wagonCargoData, wagonWeaponDatas))

struct Coords {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(Coords, (), (x, y))

// A tile that still stands.
struct ResourceData {
    Coords coords;
    int hp = 0;
    int hpMax = 0;
};
BOOST_DESCRIBE_STRUCT(ResourceData, (), (coords, hp, hpMax))

struct ResourcesData {
    static constexpr auto path = "LevelCache/ResourcesData_1465435350.json";

    // Optional, so that an empty list and a missing one stay apart: with `"Items": []` no tile is
    // left and Validate passes, without `Items` it refuses the file.
    std::optional<std::vector<ResourceData>> Items;

    // A file without its list must not pass for a level that is mined bare.
    void Validate() const { Require(Items.has_value(), "Items", "is missing"); }
};
BOOST_DESCRIBE_STRUCT(ResourcesData, (), (Items))

struct TNTData {
    // Lies under GlobalProgressData, unlike the other files here, which belong to LevelCache.
    static constexpr auto path = "GlobalProgressData/TNTData_-1983071261.json";

    int tntCount = 0;
};
BOOST_DESCRIBE_STRUCT(TNTData, (), (tntCount))

} // namespace sawline::Legacy
