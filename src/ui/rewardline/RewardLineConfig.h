/*
 * Gathers the timings, curves and colours of the reward strip and its fields, with the path of the
 * JSON file that belongs to them.
 */
#pragma once

#include "core/animation/AlphaAnimations.h"
#include "core/animation/CurveAnimation.h"
#include "engine/math/Color.h"

namespace sawline {

struct RewardLineConfig {
    static constexpr auto file = "config/ui/RewardLineConfig.json";

    // The strip.
    float disappearDelay = 3; // from its appearance
    // Fades the whole strip out, whereas alphaAnimation brings in only its background.
    CanvasAlphaAnimation disappearAnimation;
    CanvasAlphaAnimation alphaAnimation;
    CurveAnimation backgroundScaleAnimation;
    CurveAnimation titleAnimation;

    // A field.
    Color blinkColor;
    // Counted in frames, not seconds, so the blink's speed follows the frame rate.
    int framesPerBlinkKey = 1;
    std::vector<float> blinkKeys; // alphas
    float showAnimationLength = 0.3f;
    float updateAnimationLength = 0.2f;
    Curve showScaleAnimationCurve = 1;
    // The field keeps the last scale it was given, so a curve that ends at 0 leaves it at its
    // normal size.
    Curve updateScaleAnimationCurve; // added to 1
};
// A new member must be added here too, or reflection through Boost.Describe won't see it.
BOOST_DESCRIBE_STRUCT(RewardLineConfig, (),
                      (disappearDelay, disappearAnimation, alphaAnimation, backgroundScaleAnimation, titleAnimation,
                       blinkColor, framesPerBlinkKey, blinkKeys, showAnimationLength, updateAnimationLength,
                       showScaleAnimationCurve, updateScaleAnimationCurve))

} // namespace sawline
