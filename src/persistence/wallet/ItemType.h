#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The kinds of item, which are also the categories of blueprints. Saves hold the numbers; there is no 4.
enum class ItemType { Outfit = 0, Tool = 1, Hat = 2, Saw = 3, Pet = 5 };
BOOST_DESCRIBE_ENUM(ItemType, Outfit, Tool, Hat, Saw, Pet)

} // namespace sawline
