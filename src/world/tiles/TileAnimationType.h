#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The ways in which a tile's model can react.
enum class TileAnimationType {
    SquashPlusBlink,
    Blink,
    Fly,
    Punch,
    DefaultCrit,
    BlockCrit,
    Bend,
    Explosion,
    YellowSquashPlusBlink,
};
BOOST_DESCRIBE_ENUM(TileAnimationType, SquashPlusBlink, Blink, Fly, Punch, DefaultCrit, BlockCrit, Bend, Explosion,
                    YellowSquashPlusBlink)

} // namespace sawline
