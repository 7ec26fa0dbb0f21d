#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The sections of the shop, from top to bottom. The names are part of stored keys.
enum class ShopBlockType { Lootboxes, Gems, SkipIts, Nitro, TNT };
BOOST_DESCRIBE_ENUM(ShopBlockType, Lootboxes, Gems, SkipIts, Nitro, TNT)

} // namespace sawline
