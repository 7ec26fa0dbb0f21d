#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// What makes an attribute fire. The three calculations are per hit; ForcedByScript is never raised, and marks
// abilities that watch for their moment themselves.
enum class TriggerType {
    DamageResource,
    DestroyResource,
    FirstResourceDamageCalculation,
    SellResources,
    ForcedByScript,
    ResourceDamageCalculation,
    AddWagon,
    EnterSellingStationArea,
    SellingStationDropGold,
    FirstWagonDamageCalculation,
    StartMovement,
    CancelSellingStationArea,
};
BOOST_DESCRIBE_ENUM(TriggerType, DamageResource, DestroyResource, FirstResourceDamageCalculation, SellResources,
                    ForcedByScript, ResourceDamageCalculation, AddWagon, EnterSellingStationArea,
                    SellingStationDropGold, FirstWagonDamageCalculation, StartMovement, CancelSellingStationArea)

} // namespace sawline
