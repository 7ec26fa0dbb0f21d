#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Describe.h"
#include "engine/math/OrderedMap.h"

namespace sawline {

enum class LootParticlePresetType { SellingStation, ResourceTile, LuckyDiamond, Box, Nitro };
BOOST_DESCRIBE_ENUM(LootParticlePresetType, SellingStation, ResourceTile, LuckyDiamond, Box, Nitro)

// How loot of one origin bounces, hops and flies. A range may be written as one number. Speeds of turn are degrees a
// second.
struct LootParticlePreset {
    bool useSparkles = false;
    bool useGlow = false; // it flies as a ball of light
    bool useGlowTrail = false;
    Vec2 scaleRange{1};

    // Bouncing, along the axes of the source, until a bounce leaves less than the critical speed.
    float criticalVelocityMagnitude = 3;
    float bounciness = 0.35f;
    float simulationSpeed = 1;
    Vec3 initialVelocityMin;
    Vec3 initialVelocityMax;
    Vec3 externalForcesMin;
    Vec3 externalForcesMax;
    bool randomizeDirectionX = true;
    bool randomizeDirectionZ = true;

    // The hop.
    Vec2 jumpDelayRange;
    float jumpHeight = 1;
    float jumpDuration = 0.25f;
    float jumpRotationSpeed = 0;
    Curve jumpProgressionCurve{{0, 0}, {1, 1}};

    // The flight to the screen.
    Vec2 nonPhysicalMovementDurationRange{0.5f};
    float nonPhysicalRotationSpeed = 0;
    std::optional<float> offsetToCamera; // how far it swings towards the lower middle of the screen, 0..1
    Curve nonPhysicalProgressionCurve{{0, 0}, {1, 1}};

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(LootParticlePreset, (),
                      (useSparkles, useGlow, useGlowTrail, scaleRange, criticalVelocityMagnitude, bounciness,
                       simulationSpeed, initialVelocityMin, initialVelocityMax, externalForcesMin, externalForcesMax,
                       randomizeDirectionX, randomizeDirectionZ, jumpDelayRange, jumpHeight, jumpDuration,
                       jumpRotationSpeed, jumpProgressionCurve, nonPhysicalMovementDurationRange,
                       nonPhysicalRotationSpeed, offsetToCamera, nonPhysicalProgressionCurve))

struct LootParticlesConfig {
    static constexpr auto file = "config/train/LootParticlesConfig.json";

    OrderedMap<LootParticlePresetType, LootParticlePreset> presets;
    CurveAnimation buttonEnrollmentAnimation;
    int warmUpItemsCount = 0;
};
BOOST_DESCRIBE_STRUCT(LootParticlesConfig, (), (presets, buttonEnrollmentAnimation, warmUpItemsCount))

} // namespace sawline
