#pragma once

#include "engine/math/OrderedMap.h"
#include "progression/features/FeaturesUnlocker.h"

#include <string>

namespace sawline {

// The key of each feature's flag among the long-term milestones.
namespace UnLockableFeaturesRegistry {

inline const OrderedMap<UnLockableFeatureType, std::string> FeaturesSaveKeys{
    {UnLockableFeatureType::TNT, "is_tnt_launch_button_unlocked"},
    {UnLockableFeatureType::Inventory, "InventoryButtonUnlocked"},
    {UnLockableFeatureType::Nitro, "nitro_unlocked"},
};

} // namespace UnLockableFeaturesRegistry

} // namespace sawline
