#pragma once

#include "progression/attributes/containers/AttributeData.h"
#include "progression/attributes/containers/AttributesContainer.h"

namespace sawline {

// The chance and the value of one ability.
class UniqueAttributeData : public AttributeData {
public:
    explicit UniqueAttributeData(const AttributeConfig& config);

    std::string GetFormattedDescription() const override;
    bool IsImpactDamage() const override { return isImpactDamage; }

    sawline::TriggerData TriggerData;
    sawline::StatModificationData StatModificationData;

private:
    bool isImpactDamage;
};

// The abilities that the equipped items give.
class UniqueAttributesContainer : public AttributesContainer<UniqueImplementationType, UniqueAttributeData> {
public:
    bool IsCompatibleAttribute(const AttributeConfig& config) const override { return config.IsUniqueImplementation(); }

    // Only for the first contributor that comes and the last that leaves.
    Event<UniqueImplementationType> OnUniqueAttributeAdded;
    Event<UniqueImplementationType> OnUniqueAttributeRemoved;

private:
    UniqueImplementationType GetAttributeType(const AttributeConfig& config) const override;
    void TryStackAttributes(UniqueAttributeData& data, const AttributeConfig& config) override;
    void TryUnStackAttributes(UniqueAttributeData& data, const AttributeConfig& config) override;
    void OnAttributeAdd(const AttributeConfig& config) override;
    void OnAttributeRemove(const AttributeConfig& config) override;
};

} // namespace sawline
