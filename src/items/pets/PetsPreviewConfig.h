#pragma once

#include "core/animation/CurveAnimation.h"
#include "engine/assets/Assets.h"

namespace sawline {

// Where the pets stand beside the stickman and how they arrive. Curves run over the arrival, from 0 to 1.
struct PetsPreviewConfig {
    static constexpr auto file = "config/items/PetsPreviewConfig.json";

    float slotOffsetX = 0;
    float slotTurn = 0; // degrees from the camera towards the stickman
    float landPetOffsetZ = 0;
    float airPetOffsetZ = 0;

    std::vector<CurveAnimation> landPetAppearAnimationParts; // played together

    // An air pet comes down a spiral, which starts around the stickman and ends at its slot.
    float airPetAppearAnimationLength = 0;
    float airPetAppearDirectionCheckStep = 0;
    float airPetAppearStartOffset = 0;
    float airPetAppearSpiralHeight = 0;
    float airPetAppearRingsAmount = 0;
    float airPetAppearCounterclockwiseStartAngle = 0; // radians
    float airPetAppearClockwiseStartAngle = 0;
    Curve airPetAppearAnimationSpeedCurve; // its last value is the pace of every pet at rest
    Curve airPetAppearSpeedCurve;
    Curve airPetAppearOffsetToCharacterCurve;
    Curve airPetAppearResetRotationCurve;
    Curve airPetAppearRadiusCurve;
};
BOOST_DESCRIBE_STRUCT(PetsPreviewConfig, (),
                      (slotOffsetX, slotTurn, landPetOffsetZ, airPetOffsetZ, landPetAppearAnimationParts,
                       airPetAppearAnimationLength, airPetAppearDirectionCheckStep, airPetAppearStartOffset,
                       airPetAppearSpiralHeight, airPetAppearRingsAmount, airPetAppearCounterclockwiseStartAngle,
                       airPetAppearClockwiseStartAngle, airPetAppearAnimationSpeedCurve, airPetAppearSpeedCurve,
                       airPetAppearOffsetToCharacterCurve, airPetAppearResetRotationCurve, airPetAppearRadiusCurve))

} // namespace sawline
