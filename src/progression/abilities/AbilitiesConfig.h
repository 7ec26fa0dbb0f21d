#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Sprite.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "world/tiles/IBurnable.h"

namespace sawline {

// The curves run over the progress of their animation.
struct LuckyCoinConfig {
    Curve scaleCurve;
    Curve jumpCurve;
    Curve rotationSpeedCurve; // degrees per frame
    Curve flyCurve;
    Gradient trailColor;
};
BOOST_DESCRIBE_STRUCT(LuckyCoinConfig, (), (scaleCurve, jumpCurve, rotationSpeedCurve, flyCurve, trailColor))

struct PerfectCubeConfig {
    Color defaultColor;
    Color boostColor; // while the money booster runs
    Color glow;
};
BOOST_DESCRIBE_STRUCT(PerfectCubeConfig, (), (defaultColor, boostColor, glow))

struct BurningCircleConfig {
    BurningData burningData;
    const AudioClip* burningSound = nullptr;
    Vec2 burningVolumeRange{0, 1};
    int burningAffectingObjectsAmount = 0; // with this many fires the sound is at its loudest
};
BOOST_DESCRIBE_STRUCT(BurningCircleConfig, (),
                      (burningData, burningSound, burningVolumeRange, burningAffectingObjectsAmount))

// Seconds and degrees.
struct FortuneWheelConfig {
    float wheelAnimationDelay = 0;
    float wheelAnimationLength = 0.3f;
    float wheelRotationStep = 72;
    float pointerRotationStep = 70;
    float pointerAnimationLength = 0.23f;

    // The wheel's face before and after its first turn.
    Sprite fireInactiveTexture;
    Sprite fireActiveTexture;
};
BOOST_DESCRIBE_STRUCT(FortuneWheelConfig, (),
                      (wheelAnimationDelay, wheelAnimationLength, wheelRotationStep, pointerRotationStep,
                       pointerAnimationLength, fireInactiveTexture, fireActiveTexture))

// How the abilities look and sound. How strong they are is up to their attributes.
struct AbilitiesConfig {
    static constexpr auto file = "config/progression/AbilitiesConfig.json";

    LuckyCoinConfig luckyCoin;
    PerfectCubeConfig perfectCube;
    BurningCircleConfig burningCircle;
    FortuneWheelConfig fortuneWheel;
};
BOOST_DESCRIBE_STRUCT(AbilitiesConfig, (), (luckyCoin, perfectCube, burningCircle, fortuneWheel))

} // namespace sawline
