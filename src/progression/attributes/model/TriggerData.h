#pragma once

#include "progression/events/TriggerType.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>

namespace sawline {

// When an attribute fires, and how likely it is to.
struct TriggerData {
    // A copy without what validation has noted.
    TriggerData Clone() const;

    void ForceSetType(TriggerType type);
    void ResetForceSettedType() { isTypeForced = false; }
    void RestrictTypes(std::span<const TriggerType> types);
    void ResetTypeRestriction() { restrictedTypesString.clear(); }

    TriggerType Type = TriggerType::DamageResource;
    float Probability = 1;
    bool IsProbabilityStacking = false; // a further item with the attribute adds its chance

    std::string restrictedTypesString; // the numbers of the triggers to choose from, "5,2,9"; empty for all
    bool isTypeForced = false;
};
BOOST_DESCRIBE_STRUCT(TriggerData, (), (Type, Probability, IsProbabilityStacking))

} // namespace sawline
