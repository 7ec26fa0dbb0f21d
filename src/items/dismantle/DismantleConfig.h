#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Curve.h"

namespace sawline {

// How the blueprint badges pop after a dismantling, and the counts that appear in their place.
struct DismantleConfig {
    static constexpr auto file = "config/items/DismantleConfig.json";

    float blueprintScaleAnimationLength = 0;
    float delayBetweenBlueprintsPercent = 0; // of that length, from 0 to 1
    Curve blueprintScaleAnimationCurve;

    float textSpawnDelayPercent = 0; // of the same length
    float textAnimationLength = 0;
    Curve textScaleAnimationCurve;
    Curve textAlphaAnimationCurve;
};
BOOST_DESCRIBE_STRUCT(DismantleConfig, (),
                      (blueprintScaleAnimationLength, delayBetweenBlueprintsPercent, blueprintScaleAnimationCurve,
                       textSpawnDelayPercent, textAnimationLength, textScaleAnimationCurve, textAlphaAnimationCurve))

} // namespace sawline
