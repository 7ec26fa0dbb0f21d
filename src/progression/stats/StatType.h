#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The numbers of the train that items, attributes and boosters can raise.
enum class StatType {
    None,
    Damage,
    Income,
    Capacity,
    Speed,
    HealthBasedDamage, // a share of the hit tile's hit points; exists per hit only
};
BOOST_DESCRIBE_ENUM(StatType, None, Damage, Income, Capacity, Speed, HealthBasedDamage)

// The fractions that a stat's modifier keeps.
enum class ModificationType { None, AddBaseValuePercent, AddTotalValuePercent, GlobalMultiplier };
BOOST_DESCRIBE_ENUM(ModificationType, None, AddBaseValuePercent, AddTotalValuePercent, GlobalMultiplier)

} // namespace sawline
