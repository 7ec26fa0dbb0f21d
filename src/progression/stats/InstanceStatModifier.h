/*
 * Travels by reference through the listeners of a hit, gathering two added fractions and a list of
 * visualization types, all starting empty or at zero.
 */
#pragma once

#include "progression/stats/StatType.h"
#include "progression/stats/VisualizationType.h"

#include <span>
#include <vector>

namespace sawline {

// Collects what the per-hit attributes add to one hit of a saw.
class InstanceStatModifier {
public:
    explicit InstanceStatModifier(sawline::StatType statType) : StatType(statType) {}

    void AddVisualizationTypes(std::span<const VisualizationType> added)
    {
        // Appends in call order and keeps duplicates.
        visualizationTypes.insert(visualizationTypes.end(), added.begin(), added.end());
    }
    // A view into the vector: a later AddVisualizationTypes may reallocate and leave it dangling.
    std::span<const VisualizationType> VisualizationTypes() const { return visualizationTypes; }

    const sawline::StatType StatType;
    float AddedPercentOfBaseValue = 0;
    float AddedPercentOfTotalValue = 0;

private:
    std::vector<VisualizationType> visualizationTypes;
};

} // namespace sawline
