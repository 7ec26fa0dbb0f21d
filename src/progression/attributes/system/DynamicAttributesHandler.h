#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "progression/attributes/containers/DynamicAttributeData.h"

namespace sawline {

class AttributeTriggersAggregator;
class DynamicAttributesContainer;
class DynamicAttributesVisualizer;
class InstanceStatModifier;

// Fires the triggered bonuses: a global one raises its stat until its countdown ends, the others add to one hit.
class DynamicAttributesHandler : public Tracked {
public:
    // The countdowns are routines of the owner.
    DynamicAttributesHandler(Component& owner, AttributeTriggersAggregator& triggers,
                             const DynamicAttributesContainer& container, DynamicAttributesVisualizer& visualizer);

private:
    using Entry = std::shared_ptr<DynamicAttributeData>;
    using ResetTimerKey = std::pair<DynamicAttributeType, TriggerType>;

    static ResetTimerKey KeyOf(const DynamicAttributeData& data);

    void OnSimpleTrigger(TriggerType trigger);
    void OnInstanceBasedTrigger(TriggerType trigger, InstanceStatModifier& hit) const;

    void TryActivate(const Entry& entry);
    void Activate(const Entry& entry);

    void PrepareResetTimer(const Entry& entry);
    void StartWaitingCountdowns(TriggerType trigger);
    void StartCountdown(const Entry& entry, float delay) const;

    Component& owner;
    const DynamicAttributesContainer& attributesContainer;
    Ref<DynamicAttributesVisualizer> attributesVisualizer;

    // The bonuses that are on and wait for a trigger, with what starts their countdown.
    OrderedMap<ResetTimerKey, std::function<void()>> resetTimers;
};

} // namespace sawline
