/*
 * Holds the tuning values of the nitro drive, together with the name of their JSON file and a
 * check on the fuel time.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"

namespace sawline {

struct NitroConfig {
    static constexpr auto file = "config/train/NitroConfig.json";

    float FuelConsumptionTimePerLiter = 1; // seconds
    float FuelAmountFromBoosterPlacement = 0;
    float SpeedMultiplier = 1;
    Vec2 attentionAnimationDelayRange;

    Gradient LocomotiveGlowGradient;
    float LocomotiveGlowNoisePower = 0;
    float LocomotiveGlowIntensity = 0;
    float LocomotiveGlowSpeed = 0;

    void Validate() const
    {
        // Zero is refused along with negative values; the default of 1 passes.
        Require(FuelConsumptionTimePerLiter > 0, "FuelConsumptionTimePerLiter", "must be above 0");
    }
};
// Boost.Describe knows just the members listed here, so a new field has to be added to the list to
// be visible to it.
BOOST_DESCRIBE_STRUCT(NitroConfig, (),
                      (FuelConsumptionTimePerLiter, FuelAmountFromBoosterPlacement, SpeedMultiplier,
                       attentionAnimationDelayRange, LocomotiveGlowGradient, LocomotiveGlowNoisePower,
                       LocomotiveGlowIntensity, LocomotiveGlowSpeed))

} // namespace sawline
