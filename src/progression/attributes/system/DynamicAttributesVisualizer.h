#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "progression/attributes/containers/DynamicAttributeData.h"

#include <map>

namespace sawline {

class InstanceStatModifier;
class Locomotive;
class TrainMovementController;
class WagonsController;

struct LocomotiveGlowConfiguration {
    sawline::Color Color;
    float Inensity = 1;
};
BOOST_DESCRIBE_STRUCT(LocomotiveGlowConfiguration, (), (Color, Inensity))

struct AttributeVisualsConfig {
    static constexpr auto file = "config/progression/AttributeVisualsConfig.json";

    LocomotiveGlowConfiguration cyanGlowConfig;
    LocomotiveGlowConfiguration fireGlowConfig;
};
BOOST_DESCRIBE_STRUCT(AttributeVisualsConfig, (), (cyanGlowConfig, fireGlowConfig))

// Shows on the train which triggered bonuses are on. An effect stays for as long as any of them wants it.
class DynamicAttributesVisualizer : public Component {
public:
    Ref<Locomotive> locomotive;
    Ref<WagonsController> wagonsController;
    Ref<TrainMovementController> trainMovementController;

    // One firing, in which each type counts once. A per-hit attribute's types go with the hit, a time-limited one's
    // stay until they are stopped, and any other's show for a moment.
    void Visualize(std::span<const VisualizationType> types, const DynamicAttributeData& attribute,
                   InstanceStatModifier* instanceStatModifier = nullptr);
    void StopVisualization(std::span<const VisualizationType> types);

    // Stopping a type that has never been shown throws.
    void Visualize(VisualizationType type);
    void StopVisualization(VisualizationType type);
    bool IsShown(VisualizationType type) const;

private:
    static constexpr float instanceScopeVisualizationStopDelay = 0.25f;

    struct PendingStop {
        std::vector<VisualizationType> types;
        RoutineHandle countdown;
    };

    void StopShortly(std::span<const VisualizationType> types, const DynamicAttributeType& key);

    void SwitchEffect(VisualizationType type, bool isOn) const;
    void SwitchLocomotiveLook(VisualizationType type, bool isOn) const;
    void EnableLocomotiveGlow(const LocomotiveGlowConfiguration& config) const;
    void DisableLocomotiveGlow() const;

    std::map<VisualizationType, int> visualizationContributors;
    OrderedMap<DynamicAttributeType, PendingStop> instanceScopeAttributeCoroutines;
};

} // namespace sawline
