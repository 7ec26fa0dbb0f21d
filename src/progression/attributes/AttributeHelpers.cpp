/*
 * Turns the raw numbers of attribute records into display text, and decides whether a chance
 * works. Values and chances are stored as fractions and scaled to percent before they are
 * shortened and wrapped in a size tag.
 */
#include "progression/attributes/AttributeHelpers.h"

#include "engine/math/Random.h"
#include "progression/attributes/model/TimeLimitationData.h"
#include "progression/attributes/model/TriggerData.h"
#include "progression/stats/StatModificationData.h"

#include <fmt/core.h>

namespace sawline::Attributes::Helpers {

namespace {

// Six digits, because a float's seventh shows its residue: 0.15 times 100 is 15.000001.
std::string ShortText(float number)
{
    return fmt::format("{:.6g}", number);
}

std::string Enlarged(float number)
{
    return "<size=38>" + ShortText(number) + "</size>";
}

float ShownDuration(const TimeLimitationData& limit)
{
    // A circle share is a fraction, so 0.5 shows as 50, while a value in other units shows
    // unchanged.
    return limit.UnitsType == TimeUnitsType::CirclePercent ? limit.Value * 100 : limit.Value;
}

} // namespace

std::string FormatAttributeDescription(std::string_view description, const StatModificationData* statModificationData,
                                       const TriggerData* triggerData, const TimeLimitationData* timeLimitationData)
{
    // The pattern is data, so fmt can check it only at run time. A malformed pattern or an index
    // above 2 throws fmt::format_error, which CheckDescription in AttributeConfig.cpp relies on.
    return fmt::format(fmt::runtime(description),
                       statModificationData ? Enlarged(statModificationData->Value * 100) : "",
                       triggerData ? Enlarged(triggerData->Probability * 100) : "",
                       timeLimitationData ? Enlarged(ShownDuration(*timeLimitationData)) : "");
}

std::string FormatCapacityNote(float multiplier)
{
    return fmt::format("<size=38><color=green> (x{0} capacity)</color></size>", ShortText(multiplier));
}

bool IsChanceWorked(float chance)
{
    return chance >= Random::Value();
}

} // namespace sawline::Attributes::Helpers
