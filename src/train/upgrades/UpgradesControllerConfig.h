#pragma once

#include "core/config/LevelTable.h"
#include "engine/assets/Assets.h"

namespace sawline {

// The prices by price level. Adding and merging go on at their last price; for speed and capacity the last entry
// marks the top level and is never charged.
struct UpgradesControllerConfig {
    static constexpr auto file = "config/train/UpgradesControllerConfig.json";

    LevelTable addWagonPriceOptions;
    LevelTable mergeWagonsPriceOptions;
    LevelTable increaseSpeedPriceOptions;
    LevelTable increaseCapacityPriceOptions;
};
BOOST_DESCRIBE_STRUCT(UpgradesControllerConfig, (),
                      (addWagonPriceOptions, mergeWagonsPriceOptions, increaseSpeedPriceOptions,
                       increaseCapacityPriceOptions))

} // namespace sawline
