#pragma once

#include "core/config/LevelTable.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Event.h"

namespace sawline {

// How fast the train is. The four rates are shares of the target speed per second.
struct TrainMovementConfig {
    static constexpr auto file = "config/train/TrainMovementConfig.json";

    LevelTable maxSpeedOptions;

    // The rush that each speed purchase adds, and what it loses per second.
    float temporalSpeedPerUpgrade = 0;
    float temporalSpeedDeceleration = 0;

    float accelerationFromZero = 0.25f;
    float extraAcceleration = 0.25f;  // while a bonus raises the target
    float decelerationToZero = 0.25f; // likewise
    float extraDeceleration = 0.25f;  // down to a target that has fallen

    // What each wagon beyond the first two adds to the train's weight of 1: the remote variable "wagonWeight".
    static constexpr float defaultWagonWeight = 0.035f;
    static inline float WagonWeight = defaultWagonWeight;
    static inline Event<> OnWagonWeightValueChanged;

    static void InitializeKestrixVariable();
    // A weight that no wagon can have gives the default.
    static void SetWagonWeight(float value)
    {
        WagonWeight = std::isfinite(value) && value >= 0 ? value : defaultWagonWeight;
        OnWagonWeightValueChanged.Raise();
    }
};
BOOST_DESCRIBE_STRUCT(TrainMovementConfig, (),
                      (maxSpeedOptions, temporalSpeedPerUpgrade, temporalSpeedDeceleration, accelerationFromZero,
                       extraAcceleration, decelerationToZero, extraDeceleration))

} // namespace sawline
