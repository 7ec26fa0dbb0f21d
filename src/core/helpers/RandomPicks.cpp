/*
 * Seeds two generators from the clock: the game's on each reset, the shuffling one only once, on
 * its first use.
 */
#include "core/helpers/RandomPicks.h"

#include "engine/platform/Platform.h"

namespace sawline {

void Helpers::ResetRandomState()
{
    Random::InitState(static_cast<int>(Platform::Clock().UtcNow().time_since_epoch().count()));
}

RandomGenerator& Helpers::ShuffleGenerator()
{
    static RandomGenerator rng(Platform::Clock().UtcNow().time_since_epoch().count());
    return rng;
}

float GetRandomValue(Vec2 range)
{
    return Random::Range(range.x, range.y);
}

} // namespace sawline
