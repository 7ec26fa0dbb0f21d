/*
 * Holds the timings, limits, curves and colours that the boosters and their keeper read, and
 * checks the state durations.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

namespace sawline {

// What all boosters share. Times are seconds.
struct BoostersConfig {
    static constexpr auto file = "config/progression/BoostersConfig.json";

    // Matters to continuous boosters; a one-shot leaves its active state on the first update.
    float BoostDuration = 1;
    float OfferDuration = 1;
    float CooldownDuration = 1;
    // The shortest pause is x and the longest is y.
    Vec2 DelayRangeBetweenOffers;
    // Buttons of running boosts count too, not just offers.
    int MaxConcurrentVisibleBoostersAmount = 1;

    // A button's pop-in and pop-out.
    float showAnimationLength = 0;
    float hideAnimationLength = 0;
    Curve showScaleCurve = 1;
    Curve hideScaleCurve = 0;

    // What the money booster paints.
    Color resourceGoldColor;
    Color collectableGoldColor;

    // Checks just the three state durations; the other values are taken as they come.
    void Validate() const
    {
        Require(BoostDuration > 0, "BoostDuration", "must be above 0");
        Require(OfferDuration > 0, "OfferDuration", "must be above 0");
        Require(CooldownDuration > 0, "CooldownDuration", "must be above 0");
    }
};
// Code that walks the described members cannot see a field missing from this list.
BOOST_DESCRIBE_STRUCT(BoostersConfig, (),
                      (BoostDuration, OfferDuration, CooldownDuration, DelayRangeBetweenOffers,
                       MaxConcurrentVisibleBoostersAmount, showAnimationLength, hideAnimationLength, showScaleCurve,
                       hideScaleCurve, resourceGoldColor, collectableGoldColor))

} // namespace sawline
