#pragma once

#include "core/config/LevelTable.h"
#include "engine/assets/Assets.h"
#include "engine/math/Curve.h"

namespace sawline {

struct WagonCargoConfig {
    static constexpr auto file = "config/train/WagonCargoConfig.json";

    LevelTable capacityOptions;

    // By how full the pile is: the share of a saved load's rest that its next piece may take.
    Curve pileInitializePackingCurve;

    // The alpha of the red pulse over a full pile.
    Curve overlayAnimationCurve;
};
BOOST_DESCRIBE_STRUCT(WagonCargoConfig, (), (capacityOptions, pileInitializePackingCurve, overlayAnimationCurve))

} // namespace sawline
