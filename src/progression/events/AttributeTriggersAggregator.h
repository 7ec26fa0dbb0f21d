#pragma once

#include "engine/scene/Event.h"
#include "progression/events/TriggerType.h"

#include <optional>

namespace sawline {

class InstanceStatModifier;

// Turns the events of the three buses and two of the train's into attribute triggers, from its construction on.
class AttributeTriggersAggregator {
public:
    // The events of the UpgradesController and the TrainMovementController.
    AttributeTriggersAggregator(Event<>& onWagonBought, Event<>& onMovementStarted);
    AttributeTriggersAggregator(const AttributeTriggersAggregator&) = delete;
    AttributeTriggersAggregator& operator=(const AttributeTriggersAggregator&) = delete;

    void SubscribeEvents();
    void UnSubscribeEvents() { subscriber.reset(); }

    Event<TriggerType> OnSimpleTriggerCalled;
    // The per-hit triggers, with the hit's accumulator.
    Event<TriggerType, InstanceStatModifier&> OnInstanceBasedTriggerCalled;

private:
    // Owns the subscriptions, so that they can end without touching events that may be gone.
    struct Subscriber : Tracked {};

    Event<>& onWagonBought;
    Event<>& onMovementStarted;
    std::optional<Subscriber> subscriber;
};

} // namespace sawline
