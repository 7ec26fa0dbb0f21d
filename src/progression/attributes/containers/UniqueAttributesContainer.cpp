/*
 * Keeps one entry for each ability, keyed by its type alone, and announces when an ability appears
 * or goes. The base class calls the two hooks for the first and last contributor, and they pass on
 * just the type, which each UniqueAttributeHandler compares with its own.
 */
#include "progression/attributes/containers/UniqueAttributesContainer.h"

#include "progression/attributes/AttributeHelpers.h"

namespace sawline {

UniqueAttributeData::UniqueAttributeData(const AttributeConfig& config)
    : AttributeData(config.Description),
      TriggerData(config.TriggerData.Clone()),
      StatModificationData(config.StatModificationData.Clone()),
      isImpactDamage(config.IsImpactDamage())
{
}

std::string UniqueAttributeData::GetFormattedDescription() const
{
    return Attributes::Helpers::FormatAttributeDescription(description, &StatModificationData, &TriggerData);
}

UniqueImplementationType UniqueAttributesContainer::GetAttributeType(const AttributeConfig& config) const
{
    return config.UniqueImplementationType;
}

void UniqueAttributesContainer::TryStackAttributes(UniqueAttributeData& data, const AttributeConfig& config)
{
    // Chance and value follow separate rules, so one can add up while the other stays as the first
    // contributor set it.
    Stack(data.TriggerData, config, 1);
    Stack(data.StatModificationData, config, 1);
}

void UniqueAttributesContainer::TryUnStackAttributes(UniqueAttributeData& data, const AttributeConfig& config)
{
    Stack(data.TriggerData, config, -1);
    Stack(data.StatModificationData, config, -1);
}

void UniqueAttributesContainer::OnAttributeAdd(const AttributeConfig& config)
{
    // The entry is already stored, so a subscriber can look it up at once.
    OnUniqueAttributeAdded.Raise(config.UniqueImplementationType);
}

void UniqueAttributesContainer::OnAttributeRemove(const AttributeConfig& config)
{
    // The entry is already erased, so a lookup from a subscriber gives null.
    OnUniqueAttributeRemoved.Raise(config.UniqueImplementationType);
}

} // namespace sawline
