#pragma once

#include "progression/events/TriggerType.h"

#include <boost/describe/class.hpp>

namespace sawline {

// With no unit the bonus ends in the next frame. CirclePercent is a share of one loop of the track: 0.5 is half.
enum class TimeUnitsType { None, CirclePercent, Seconds };
BOOST_DESCRIBE_ENUM(TimeUnitsType, None, CirclePercent, Seconds)

// Whether firing a bonus that is still on restarts its timer.
enum class TimeStackMethod { None, Reset };
BOOST_DESCRIBE_ENUM(TimeStackMethod, None, Reset)

// How long a triggered bonus lasts.
struct TimeLimitationData {
    TimeUnitsType UnitsType = TimeUnitsType::None;
    TimeStackMethod StackMethod = TimeStackMethod::None;
    float Value = 0;

    // With a trigger, the bonus stays on until that fires, and only then counts down.
    bool HasTrigger = false;
    sawline::TriggerType TriggerType = TriggerType::DamageResource;
};
BOOST_DESCRIBE_STRUCT(TimeLimitationData, (), (UnitsType, StackMethod, Value, HasTrigger, TriggerType))

} // namespace sawline
