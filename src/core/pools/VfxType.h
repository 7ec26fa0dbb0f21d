#pragma once

#include <boost/describe/enum.hpp>

namespace sawline {

// The kinds of particle effect that the world takes from the effect pool.
enum class VfxType {
    Poof,
    Firework1,
    Firework2,
    Firework3,
    SandSplash,
    SnowSplash,
    Slam,
    TNTExplosion,
    ResourceExplosion,
    Burn,
    Shockwave,
    Detonate,
    Spark,
    LightningSphere,
    TinySparkle,
    NitroMove,
    SpawnLuckyCoin,
    PreDetonate,
    LootboxDestruction1,
    GreatPoof,
    NitroZoneVfx,
    SparklesTrail,
    CometTrail,
};
BOOST_DESCRIBE_ENUM(VfxType, Poof, Firework1, Firework2, Firework3, SandSplash, SnowSplash, Slam, TNTExplosion,
                    ResourceExplosion, Burn, Shockwave, Detonate, Spark, LightningSphere, TinySparkle, NitroMove,
                    SpawnLuckyCoin, PreDetonate, LootboxDestruction1, GreatPoof, NitroZoneVfx, SparklesTrail,
                    CometTrail)

// How an effect is placed when it is emitted.
enum class VfxSpawnType {
    Default,
    RotateWithImpulse, // its up axis leans towards the origin of an impulse
};
BOOST_DESCRIBE_ENUM(VfxSpawnType, Default, RotateWithImpulse)

} // namespace sawline
