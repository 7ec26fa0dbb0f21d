#pragma once

#include "core/decor/VfxColorLifetimeAnimator.h"
#include "engine/assets/Assets.h"
#include "engine/math/Curve.h"

namespace sawline {

// The train's measures along the track, where a node is 1, and the curves of its small motions.
struct TrainConfig {
    static constexpr auto file = "config/train/TrainConfig.json";

    float locomotiveLength = 1;
    float cargoWagonLength = 1;
    float weaponWagonLength = 1;
    float distanceBetweenWagons = 0.5f;
    float initialDistance = 0; // of the locomotive, into its start node
    int wagonsLimit = 5;       // of the bought ones, with the cargo wagon

    Curve scaleCurve = 1; // of an upgrade's pulse
    Curve bouncePattern;
    Curve wavePattern;
    float waveLength = 5;
    float waveMagnitude = 9; // degrees
    float smokeDeviation = 0;
    ColorCycle nitroSmokeColors;

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(TrainConfig, (),
                      (locomotiveLength, cargoWagonLength, weaponWagonLength, distanceBetweenWagons, initialDistance,
                       wagonsLimit, scaleCurve, bouncePattern, wavePattern, waveLength, waveMagnitude, smokeDeviation,
                       nitroSmokeColors))

} // namespace sawline
