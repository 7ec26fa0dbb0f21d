#pragma once

#include "progression/stats/StatType.h"

#include <boost/describe/class.hpp>

namespace sawline {

// Whether a triggered bonus changes the stat's global modifier, or only the hit that is being worked out.
enum class ProcessingScopeType { Global, ByInstance };
BOOST_DESCRIBE_ENUM(ProcessingScopeType, Global, ByInstance)

// Whether a further item with the same attribute adds its value.
enum class StatStackMethod { None, Add };
BOOST_DESCRIBE_ENUM(StatStackMethod, None, Add)

// What an attribute does to a stat.
struct StatModificationData {
    // A copy without what validation has noted.
    StatModificationData Clone() const { return {StatType, ProcessingScopeType, modificationType, StackMethod, Value}; }

    sawline::StatType StatType = StatType::None;
    sawline::ProcessingScopeType ProcessingScopeType = ProcessingScopeType::Global;
    ModificationType modificationType = ModificationType::AddBaseValuePercent;
    StatStackMethod StackMethod = StatStackMethod::Add;
    float Value = 0; // a fraction; each unique ability reads it in its own way
    bool IsUniqueAttribute = false;
};
BOOST_DESCRIBE_STRUCT(StatModificationData, (), (StatType, ProcessingScopeType, modificationType, StackMethod, Value))

} // namespace sawline
