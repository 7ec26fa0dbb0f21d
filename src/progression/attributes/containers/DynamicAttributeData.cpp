/*
 * Builds the entry of a triggered bonus from its first contributor and tracks the visual effects
 * its contributors bring. The key leaves out value, chance and duration, so bonuses that differ
 * only in those share an entry.
 */
#include "progression/attributes/containers/DynamicAttributeData.h"

#include "progression/attributes/AttributeHelpers.h"

namespace sawline {

DynamicAttributeType DynamicAttributeType::Of(const AttributeConfig& config)
{
    const StatModificationData& stat = config.StatModificationData;
    return {config.TriggerData.Type, stat.ProcessingScopeType, stat.StatType, stat.modificationType};
}

// The entry has its own trigger, stat and time records, which stacking can change without touching
// the config.
DynamicAttributeData::DynamicAttributeData(const AttributeConfig& config)
    : AttributeData(config.Description),
      AttributeType(DynamicAttributeType::Of(config)),
      TriggerData(config.TriggerData.Clone()),
      StatModificationData(config.StatModificationData.Clone()),
      TimeLimitationData(config.TimeLimitationData),
      IsTimeLimited(config.IsTimeLimited)
{
    if (config.HasVisualization)
        AddVisualizationTypes(config.VisualizationTypes);
}

std::string DynamicAttributeData::GetFormattedDescription() const
{
    return Attributes::Helpers::FormatAttributeDescription(description, &StatModificationData, &TriggerData,
                                                           &TimeLimitationData);
}

void DynamicAttributeData::AddVisualizationTypes(std::span<const VisualizationType> types)
{
    visualizationTypes.insert(visualizationTypes.end(), types.begin(), types.end());
}

void DynamicAttributeData::RemoveVisualizationTypes(std::span<const VisualizationType> types)
{
    // One occurrence goes for each listed type, so an effect that two contributors bring stays
    // until both have left. A type that is not in the list is skipped.
    for (VisualizationType type : types)
        if (const auto found = std::ranges::find(visualizationTypes, type); found != visualizationTypes.end())
            visualizationTypes.erase(found);
}

} // namespace sawline
