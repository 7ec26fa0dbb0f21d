#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string>
#include <vector>

namespace sawline {

struct StatModificationData;
struct TimeLimitationData;
struct TriggerData;

namespace Attributes::Helpers {

// Puts the value in for {0}, the chance for {1} and the duration for {2}. A missing record leaves its place empty.
std::string FormatAttributeDescription(std::string_view description, const StatModificationData* statModificationData,
                                       const TriggerData* triggerData = nullptr,
                                       const TimeLimitationData* timeLimitationData = nullptr);

// What follows the description of an attribute that multiplies the cargo capacity.
std::string FormatCapacityNote(float multiplier);

// Draws from the game's generator. A chance of 1 or more always works.
bool IsChanceWorked(float chance);

// The members in declaration order.
template<class Enum>
std::vector<Enum> GetEnumValues()
{
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto member) { values.push_back(member.value); });
    return values;
}

} // namespace Attributes::Helpers
} // namespace sawline
