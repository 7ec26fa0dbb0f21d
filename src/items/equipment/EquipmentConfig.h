#pragma once

#include "engine/assets/Assets.h"
#include "engine/math/Curve.h"
#include "persistence/wallet/ItemType.h"

namespace sawline {

// How a slot pops when it gets an item.
struct EquipmentConfig {
    static constexpr auto file = "config/items/EquipmentConfig.json";

    float equipAnimationLength = 0;
    Curve equipAnimationScaleCurve = 1;
    // For these only the frame pops, while the item's icon flies in.
    std::vector<ItemType> itemTypesWithSlotAnimationAccent;
};
BOOST_DESCRIBE_STRUCT(EquipmentConfig, (),
                      (equipAnimationLength, equipAnimationScaleCurve, itemTypesWithSlotAnimationAccent))

} // namespace sawline
