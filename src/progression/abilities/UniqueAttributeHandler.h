#pragma once

#include "engine/scene/Component.h"
#include "progression/attributes/containers/UniqueAttributesContainer.h"

namespace sawline {

class AttributeTriggersAggregator;

// The behaviour of one ability. It listens for its moment all the time, and acts only while an item gives it.
class UniqueAttributeHandler : public Component {
public:
    virtual void Initialize(UniqueAttributesContainer& container, AttributeTriggersAggregator& triggers);

    virtual UniqueImplementationType GetUniqueAbilityType() const = 0;

protected:
    // The ability's data if it is equipped and its chance works this time, otherwise null.
    const UniqueAttributeData* TryActivateAttribute(bool debug = true) const;
    void LogActivation(const UniqueAttributeData& data) const;

private:
    // The first item with the ability is put on, and the last is taken off.
    virtual void OnAdd() {}
    virtual void OnRemove() {}

    void OnAddAttribute(UniqueImplementationType type);
    void OnRemoveAttribute(UniqueImplementationType type);

    const UniqueAttributesContainer* attributesContainer = nullptr;
};

} // namespace sawline
