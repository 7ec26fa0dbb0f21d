#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Vector.h"

namespace sawline {

// How one pet keeps up with the train. Unless it says otherwise, a range runs from the slowest train to the fastest.
struct PetConfig {
    // For a pet that flies at a speed of its own.
    Vec2 MaxDistanceFromLocomotiveRange{0}; // the lag at which it gives all it has
    float MinSpeedPercent = 0;              // a share of the train's top speed
    float Acceleration = 0;                 // shares of its own top speed per second
    float Deceleration = 0;

    // Seconds, from the fastest train to the slowest. The longer one is also the length of a detour round a building.
    Vec2 CatchUpTimeRange{0};
    float DefaultCatchUpSmoothTimeMultiplier = 1;
    float CornerCatchUpSmoothTimeMultiplier = 1;
    float BuildingsCatchUpSmoothTimeMultiplier = 1;

    float DefaultOffsetFromTrack = 1;
    bool HasOffsetFromBuildings = false;
    float OffsetFromTrackNearBuildings = 1;
    float OuterCornerOffsetMultiplier = 1;
    float InnerCornerOffsetMultiplier = 1;

    Vec2 RotationSpeedRange{0};
    float MinAnimationPlaySpeed = 1;
    Vec2 MaxAnimationPlaySpeedRange{1};

    float CatchUpTime(float speedRatio) const { return Lerp(CatchUpTimeRange.y, CatchUpTimeRange.x, speedRatio); }
};
BOOST_DESCRIBE_STRUCT(PetConfig, (),
                      (MaxDistanceFromLocomotiveRange, MinSpeedPercent, Acceleration, Deceleration, CatchUpTimeRange,
                       DefaultCatchUpSmoothTimeMultiplier, CornerCatchUpSmoothTimeMultiplier,
                       BuildingsCatchUpSmoothTimeMultiplier, DefaultOffsetFromTrack, HasOffsetFromBuildings,
                       OffsetFromTrackNearBuildings, OuterCornerOffsetMultiplier, InnerCornerOffsetMultiplier,
                       RotationSpeedRange, MinAnimationPlaySpeed, MaxAnimationPlaySpeedRange))

// Each pet takes the entry of its place among the pets of its kind.
struct PetOrderConfig {
    static constexpr auto file = "config/train/PetOrderConfig.json";
    static constexpr size_t maxPets = 2;

    std::array<PetConfig, maxPets> landPetConfigs;
    std::array<PetConfig, maxPets> airPetConfigs;
};
BOOST_DESCRIBE_STRUCT(PetOrderConfig, (), (landPetConfigs, airPetConfigs))

} // namespace sawline
