#pragma once

#include "engine/scene/Event.h"
#include "progression/stats/StatModificationData.h"

#include <array>

namespace sawline {

// Taking back what was added leaves float residue: a value that close to its default becomes the default.
float SnapToDefault(float value, float defaultValue = 0);

// Everything that currently raises one stat, as fractions: 0.25 is +25 %. It is never saved; each level builds it
// again from what is equipped and active.
class GlobalStatModifier {
public:
    enum class OperationType { Increase, Decrease };

    explicit GlobalStatModifier(sawline::StatType statType) : StatType(statType) {}

    // The fraction m by which the stat is raised: readers use value + value * m.
    float GetBaseValueModifier() const;
    float GetGlobalMultiplier() const { return ValueOf(ModificationType::GlobalMultiplier); }

    // The multiplier is multiplied or divided by 1 + value. The others add or subtract it, and stop at 0.
    void ChangeModification(float value, ModificationType modificationType, OperationType operationType);
    void ChangeModification(const StatModificationData& data, OperationType operationType)
    {
        ChangeModification(data.Value, data.modificationType, operationType);
    }
    void ResetToDefault();

    void Log() const;

    const sawline::StatType StatType;
    // Raised by every change and reset, also one that leaves the value as it was.
    Event<> OnValueChanged;

private:
    // By ModificationType.
    static constexpr std::array<float, 4> defaultValues{0, 0, 0, 1};

    float ValueOf(ModificationType type) const { return modificationValues[static_cast<size_t>(type)]; }

    std::array<float, 4> modificationValues = defaultValues;
};

} // namespace sawline
