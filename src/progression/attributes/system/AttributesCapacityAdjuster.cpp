/*
 * Raises or lowers the shared capacity modifier by one fixed step for each contributor of an
 * attribute with impact damage, and words the combined effect for the description.
 */
#include "progression/attributes/system/AttributesCapacityAdjuster.h"

#include "progression/attributes/AttributeHelpers.h"
#include "progression/attributes/containers/AttributeData.h"
#include "progression/attributes/model/AttributeConfig.h"
#include "progression/stats/StatModifiersProvider.h"

namespace sawline::AttributesCapacityAdjuster {

void AdjustCapacity(const AttributeConfig& config, GlobalStatModifier::OperationType operation)
{
    if (!config.IsImpactDamage())
        return;
    GlobalStatModifier& capacity = StatModifiersProvider::Shared().GetStatModifier(StatType::Capacity);
    capacity.ChangeModification(impactPerDamageAttribute, ModificationType::GlobalMultiplier, operation);
}

std::string ExpandAttributeDescription(const AttributeData& data)
{
    if (!data.IsImpactDamage())
        return {};
    float multiplier = 1;
    // The steps multiply instead of adding up: three contributors give 1.1 * 1.1 * 1.1 = 1.331,
    // not 1.3. With no contributors the multiplier stays 1.
    for (int i = 0; i < data.ContributorsAmount; ++i)
        multiplier *= 1 + impactPerDamageAttribute;
    return Attributes::Helpers::FormatCapacityNote(multiplier);
}

} // namespace sawline::AttributesCapacityAdjuster
