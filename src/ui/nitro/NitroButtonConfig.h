/*
 * Holds the settings for the nitro button's animations, its glow and the motion of its bottle.
 */
#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Assets.h"
#include "train/nitro/NitroEffects.h"

namespace sawline {

struct NitroButtonConfig {
    static constexpr auto file = "config/ui/NitroButtonConfig.json";

    CurveAnimation attentionAnimation;
    CurveAnimation switchAnimation;
    float glowAnimationLength = 0;
    NitroEffects::Motion bottleMotion;
};
// Boost.Describe knows only the members listed here, so a new setting belongs in this list too.
BOOST_DESCRIBE_STRUCT(NitroButtonConfig, (), (attentionAnimation, switchAnimation, glowAnimationLength, bottleMotion))

} // namespace sawline
