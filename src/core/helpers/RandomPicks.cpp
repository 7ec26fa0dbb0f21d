#include "core/helpers/RandomPicks.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"

namespace sawline {

void Helpers::ResetRandomState()
{
    Random::InitState(TruncateToInt(Time::UnscaledNow() * 1000));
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
