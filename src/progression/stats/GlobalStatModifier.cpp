/*
 * Combines the added fractions and the multiplier of a stat into one raise, and notifies listeners
 * after each change. Increases and decreases mirror each other, so a bonus must be taken back with
 * the value and type it was given with.
 */
#include "progression/stats/GlobalStatModifier.h"

#include "engine/math/Format.h"
#include "engine/math/Math.h"
#include "engine/platform/Log.h"

#include <fmt/core.h>

#include <limits>

namespace sawline {

float SnapToDefault(float value, float defaultValue)
{
    constexpr float snapDistance = 1e-6f;
    return std::abs(value - defaultValue) <= snapDistance ? defaultValue : value;
}

float GlobalStatModifier::GetBaseValueModifier() const
{
    const float basePercent = ValueOf(ModificationType::AddBaseValuePercent);
    // Without a base percentage, a multiplier of 1.5 alone gives 0.5; with a base of 0.2 it scales
    // that to 0.3.
    return basePercent == 0 ? GetGlobalMultiplier() - 1 : basePercent * GetGlobalMultiplier();
}

void GlobalStatModifier::ChangeModification(float value, ModificationType modificationType, OperationType operationType)
{
    const bool isIncrease = operationType == OperationType::Increase;
    // Thrown before anything is touched, so a bad operation leaves the values intact and raises
    // nothing.
    if (!isIncrease && operationType != OperationType::Decrease)
        throw std::logic_error("This stat operation is not implemented");

    const auto index = static_cast<size_t>(modificationType);
    float& entry = modificationValues.at(index);
    if (modificationType == ModificationType::GlobalMultiplier)
        entry = isIncrease ? entry * (1 + value) : entry / (1 + value);
    else
        entry = Clamp(isIncrease ? entry + value : entry - value, 0, std::numeric_limits<float>::max());

    // Matters because GetBaseValueModifier compares with exactly 0: a residue of 1e-8 would make a
    // multiplier of 1.5 yield almost nothing instead of 0.5.
    if (!isIncrease)
        entry = SnapToDefault(entry, defaultValues[index]);
    OnValueChanged.Raise();
}

void GlobalStatModifier::ResetToDefault()
{
    modificationValues = defaultValues;
    OnValueChanged.Raise();
}

void GlobalStatModifier::Log() const
{
    Log::Message(fmt::format("{0} GetBaseValueModifier : {1}", ToText(StatType), ToText(GetBaseValueModifier())));
}

} // namespace sawline
