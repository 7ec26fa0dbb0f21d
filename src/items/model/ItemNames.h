#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The kinds of item by their position in the catalog, which is not their ID.
enum class ItemNames {
    BuilderHat,
    GentelmanHat,
    Hammer,
    PilotHat,
    PilotJaket,
    ClassicSuit,
    BuildersJacket,
    Parrot,
    SimpleShovel,
    Saw,
    Sparrow,
    Pigeon,
    Monkey,
    Dog,
    Cat,
    BlueSaw,
    CoinSaw,
    WoodenSaw,
};
BOOST_DESCRIBE_ENUM(ItemNames, BuilderHat, GentelmanHat, Hammer, PilotHat, PilotJaket, ClassicSuit, BuildersJacket,
                    Parrot, SimpleShovel, Saw, Sparrow, Pigeon, Monkey, Dog, Cat, BlueSaw, CoinSaw, WoodenSaw)

} // namespace sawline
