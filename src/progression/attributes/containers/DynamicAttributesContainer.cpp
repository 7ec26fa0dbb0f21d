/*
 * Finds the triggered bonuses that answer a given event, and merges contributors into them. Values
 * and chances follow the shared stacking rules, and visual effects are collected from each
 * contributor that has them.
 */
#include "progression/attributes/containers/DynamicAttributesContainer.h"

namespace sawline {

std::vector<std::shared_ptr<DynamicAttributeData>>
DynamicAttributesContainer::GetAttributes(TriggerType trigger, ProcessingScopeType scope,
                                          std::optional<StatType> statType) const
{
    std::vector<std::shared_ptr<DynamicAttributeData>> matches;
    // A query has no modification type and may leave the stat open, so it cannot form a full key.
    // The scan can therefore return several entries, and none is an ordinary result.
    for (const auto& [key, data] : attributes)
        if (key.triggerType == trigger && key.scopeType == scope && (!statType || key.statType == statType))
            matches.push_back(data);
    return matches;
}

DynamicAttributeType DynamicAttributesContainer::GetAttributeType(const AttributeConfig& config) const
{
    return DynamicAttributeType::Of(config);
}

void DynamicAttributesContainer::TryStackAttributes(DynamicAttributeData& data, const AttributeConfig& config)
{
    Stack(data.StatModificationData, config, 1);
    Stack(data.TriggerData, config, 1);
    // Durations are replaced, not summed: a contributor with 8 joining an entry with 5 sets it to
    // 8.
    if (data.IsTimeLimited && data.TimeLimitationData.StackMethod == TimeStackMethod::Reset)
        data.TimeLimitationData.Value = config.TimeLimitationData.Value;
    if (config.HasVisualization)
        data.AddVisualizationTypes(config.VisualizationTypes);
}

void DynamicAttributesContainer::TryUnStackAttributes(DynamicAttributeData& data, const AttributeConfig& config)
{
    Stack(data.StatModificationData, config, -1);
    Stack(data.TriggerData, config, -1);
    if (config.HasVisualization)
        data.RemoveVisualizationTypes(config.VisualizationTypes);
}

} // namespace sawline
