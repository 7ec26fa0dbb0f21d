#pragma once

#include "progression/attributes/model/UniqueImplementationType.h"
#include "progression/events/TriggerType.h"

#include <algorithm>
#include <array>

// Which abilities and triggers make use of which parts of an attribute's configuration.
namespace sawline::AttributeDataTypesRegistry {

// Abilities that leave the choice of their trigger to the configuration.
inline constexpr std::array<UniqueImplementationType, 0> SimpleTriggerUniqueImplementationTypes{};

// Abilities that read the configuration's value.
inline constexpr std::array UniqueImplementationsWithStatModifier{
    UniqueImplementationType::LuckyCoin,     UniqueImplementationType::Detonate,
    UniqueImplementationType::DamageInDepth, UniqueImplementationType::BurningCircle,
    UniqueImplementationType::PerfectCube,   UniqueImplementationType::LuckyDiamond};

inline constexpr std::array TriggerTypesWithInstanceScope{TriggerType::ResourceDamageCalculation,
                                                          TriggerType::FirstResourceDamageCalculation,
                                                          TriggerType::FirstWagonDamageCalculation};

constexpr bool IsSimpleTriggeredUniqueImplementation(UniqueImplementationType type)
{
    return std::ranges::count(SimpleTriggerUniqueImplementationTypes, type) > 0;
}

constexpr bool IsUniqueImplementationWithStatModifier(UniqueImplementationType type)
{
    return std::ranges::count(UniqueImplementationsWithStatModifier, type) > 0;
}

constexpr bool HasInstanceScope(TriggerType type)
{
    return std::ranges::count(TriggerTypesWithInstanceScope, type) > 0;
}

} // namespace sawline::AttributeDataTypesRegistry
