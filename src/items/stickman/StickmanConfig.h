#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Curve.h"
#include "engine/render/Lighting.h"

namespace sawline {

// How the inventory's stickman is lit and framed, turns under the finger and answers a new item.
struct StickmanConfig {
    static constexpr auto file = "config/items/StickmanConfig.json";

    Lighting lighting;
    Vec2 screenRation{0}; // the aspects of the narrowest and the widest screen
    Vec2 stickmanW{1};    // on those two, the share of the camera's view that fills the picture

    float rotationSpeed = 0.2f; // degrees per pixel
    float damping = 5;
    float returnSpeed = 2;
    float maxSpeed = 10; // degrees per frame

    float upgradeAnimationDelay = 0;
    float upgradeAnimationLength = 0;
    Color upgradeGlowColor;
    Curve upgradeGlowCurve;
    Curve upgradeCharacterScaleCurve = 1;
};
BOOST_DESCRIBE_STRUCT(StickmanConfig, (),
                      (lighting, screenRation, stickmanW, rotationSpeed, damping, returnSpeed, maxSpeed,
                       upgradeAnimationDelay, upgradeAnimationLength, upgradeGlowColor, upgradeGlowCurve,
                       upgradeCharacterScaleCurve))

} // namespace sawline
