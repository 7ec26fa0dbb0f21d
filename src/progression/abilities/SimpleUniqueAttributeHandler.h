#pragma once

#include "progression/abilities/UniqueAttributeHandler.h"
#include "progression/events/AttributeTriggersAggregator.h"

namespace sawline {

// The base of an ability whose configuration chooses its trigger. Such an ability is also listed in
// AttributeDataTypesRegistry::SimpleTriggerUniqueImplementationTypes.
class SimpleUniqueAttributeHandler : public UniqueAttributeHandler {
public:
    void Initialize(UniqueAttributesContainer& container, AttributeTriggersAggregator& triggers) override
    {
        UniqueAttributeHandler::Initialize(container, triggers);
        triggers.OnSimpleTriggerCalled.Subscribe(*this, &SimpleUniqueAttributeHandler::OnSimpleTriggerCall);
    }

private:
    virtual void Apply() = 0;

    void OnSimpleTriggerCall(TriggerType trigger)
    {
        const UniqueAttributeData* data = TryActivateAttribute(false);
        if (data && data->TriggerData.Type == trigger) {
            LogActivation(*data);
            Apply();
        }
    }
};

} // namespace sawline
