/*
 * Sums the lasting bonuses of the equipped items, one total for each pair of stat and modification
 * type. Stat code can read the total as a plain number, without touching the entries.
 */
#include "progression/attributes/containers/StaticAttributesContainer.h"

#include "progression/attributes/AttributeHelpers.h"
#include "progression/stats/GlobalStatModifier.h"

namespace sawline {

StaticAttributeData::StaticAttributeData(const AttributeConfig& config)
    : AttributeData(config.Description), StatModificationData(config.StatModificationData.Clone())
{
}

std::string StaticAttributeData::GetFormattedDescription() const
{
    // No trigger or time record is passed, so {1} and {2} come out empty.
    return Attributes::Helpers::FormatAttributeDescription(description, &StatModificationData);
}

bool StaticAttributesContainer::IsCompatibleAttribute(const AttributeConfig& config) const
{
    return config.IsGeneralizedImplementation() && config.StatProcessingType == StatProcessingType::Static;
}

float StaticAttributesContainer::GetStatModificationValue(StatType statType) const
{
    // Only the AddBaseValuePercent entry counts here; a bonus to the same stat with another
    // modification type has its own entry and is not included.
    const StaticAttributeData* data = TryGetAttribute({statType, ModificationType::AddBaseValuePercent});
    return data ? data->StatModificationData.Value : 0;
}

StaticAttributeType StaticAttributesContainer::GetAttributeType(const AttributeConfig& config) const
{
    return {config.StatModificationData.StatType, config.StatModificationData.modificationType};
}

void StaticAttributesContainer::TryStackAttributes(StaticAttributeData& data, const AttributeConfig& config)
{
    Stack(data.StatModificationData, config, 1);
}

void StaticAttributesContainer::TryUnStackAttributes(StaticAttributeData& data, const AttributeConfig& config)
{
    Stack(data.StatModificationData, config, -1);
    // Float subtraction can leave a residue: 0.1 plus 0.2 minus 0.2 gives about 0.10000001.
    data.StatModificationData.Value = SnapToDefault(data.StatModificationData.Value);
}

} // namespace sawline
