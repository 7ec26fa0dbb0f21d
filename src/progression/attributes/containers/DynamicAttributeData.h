#pragma once

#include "engine/scene/Routine.h"
#include "progression/attributes/containers/AttributeData.h"
#include "progression/attributes/model/AttributeConfig.h"

namespace sawline {

// What makes two triggered bonuses the same entry.
struct DynamicAttributeType {
    static DynamicAttributeType Of(const AttributeConfig& config);
    bool operator==(const DynamicAttributeType&) const = default;

    TriggerType triggerType;
    ProcessingScopeType scopeType;
    StatType statType;
    ModificationType modificationType;
};

// A bonus that comes when its trigger fires. Its countdown shares it, and so may outlast its place in the container.
class DynamicAttributeData : public AttributeData {
public:
    explicit DynamicAttributeData(const AttributeConfig& config);

    std::string GetFormattedDescription() const override;
    bool IsImpactDamage() const override { return StatModificationData.StatType == StatType::Damage; }

    // Each contributor brings its own list, so a type may be there several times.
    const std::vector<VisualizationType>& GetVisualizationTypes() const { return visualizationTypes; }
    void AddVisualizationTypes(std::span<const VisualizationType> types);
    void RemoveVisualizationTypes(std::span<const VisualizationType> types);

    const DynamicAttributeType AttributeType;
    sawline::TriggerData TriggerData;
    sawline::StatModificationData StatModificationData;
    sawline::TimeLimitationData TimeLimitationData;
    const bool IsTimeLimited;

    // While a time-limited bonus is on: what takes it back, and the countdown to that.
    std::function<void()> AttributeResetAction;
    RoutineHandle AttributeResetCoroutine;

private:
    std::vector<VisualizationType> visualizationTypes;
};

} // namespace sawline
