#pragma once

#include "core/input/SwipesCollector.h"
#include "engine/assets/Assets.h"

namespace sawline {

struct CheatsConfig {
    static constexpr auto file = "config/Cheats.json";

    // The gesture that opens the panel.
    SwipeDirection swipeDirection = SwipeDirection::Left;
    int swipeFingersAmount = 1;

    // What one click gives.
    double coins = 0;
    int gems = 0;
    int lootboxKeys = 0;
    int nitroFuel = 0;
    int skipits = 0;
    int tnt = 0;
    float greatMultiplier = 0;
    std::string inWorldLootPreset;

    int loops = 1; // that level travel offers
};
BOOST_DESCRIBE_STRUCT(CheatsConfig, (),
                      (swipeDirection, swipeFingersAmount, coins, gems, lootboxKeys, nitroFuel, skipits, tnt,
                       greatMultiplier, inWorldLootPreset, loops))

} // namespace sawline
