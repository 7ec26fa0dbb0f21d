#pragma once

#include <boost/describe/enum.hpp>

#include <array>

namespace sawline {

// How good an item is. Saves hold the numbers.
enum class ItemRarity { Common, Uncommon, Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(ItemRarity, Common, Uncommon, Rare, Epic, Legendary)

// One value for each rarity, indexed by its number.
template<class T>
using ByRarity = std::array<T, 5>;

} // namespace sawline
