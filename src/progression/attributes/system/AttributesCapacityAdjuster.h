#pragma once

#include "progression/stats/GlobalStatModifier.h"

namespace sawline {

class AttributeData;
struct AttributeConfig;

// A train that breaks tiles faster fills up sooner, so every attribute that deals damage also brings cargo room.
namespace AttributesCapacityAdjuster {

inline constexpr float impactPerDamageAttribute = 0.1f;

// For one contributor. Other attributes change nothing.
void AdjustCapacity(const AttributeConfig& config, GlobalStatModifier::OperationType operation);

// The note on what all of the entry's contributors bring, or nothing.
std::string ExpandAttributeDescription(const AttributeData& data);

} // namespace AttributesCapacityAdjuster
} // namespace sawline
