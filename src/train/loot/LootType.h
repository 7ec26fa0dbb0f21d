#pragma once

#include "engine/assets/Describe.h"

namespace sawline {

// What boxes spill and levels reward. A diamond is a large sum of coins.
enum class LootType { Gold, Diamond, Blueprint, Gem, TNT, Key, Nitro };
BOOST_DESCRIBE_ENUM(LootType, Gold, Diamond, Blueprint, Gem, TNT, Key, Nitro)

} // namespace sawline
