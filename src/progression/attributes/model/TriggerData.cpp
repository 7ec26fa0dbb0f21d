/*
 * Keeps the marks that validation leaves on a trigger: a forced type, and the choice of types
 * written as comma-separated numbers.
 */
#include "progression/attributes/model/TriggerData.h"

namespace sawline {

TriggerData TriggerData::Clone() const
{
    TriggerData clone = *this;
    clone.ResetForceSettedType();
    clone.ResetTypeRestriction();
    return clone;
}

void TriggerData::ForceSetType(TriggerType type)
{
    Type = type;
    isTypeForced = true;
}

void TriggerData::RestrictTypes(std::span<const TriggerType> types)
{
    // Without this, a second call would append to the first list.
    ResetTypeRestriction();
    for (TriggerType type : types)
        restrictedTypesString += (restrictedTypesString.empty() ? "" : ",") + std::to_string(static_cast<int>(type));
}

} // namespace sawline
