#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The abilities that are more than a stat bonus, each with a handler of its own.
enum class UniqueImplementationType {
    Detonate,
    LuckyCoin,
    FreeUpgrade,
    PerfectCube,
    BurningCircle,
    DamageInDepth,
    LuckyDiamond = 7,
};
BOOST_DESCRIBE_ENUM(UniqueImplementationType, Detonate, LuckyCoin, FreeUpgrade, PerfectCube, BurningCircle,
                    DamageInDepth, LuckyDiamond)

} // namespace sawline
