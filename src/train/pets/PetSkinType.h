#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// Which animal a pet is.
enum class PetSkinType { Cat, Dog, Monkey, Parrot, Pigeon, Sparrow };
BOOST_DESCRIBE_ENUM(PetSkinType, Cat, Dog, Monkey, Parrot, Pigeon, Sparrow)

} // namespace sawline
