#include "targeting/prompts/RateUsHand.h"

#include "core/motion/Progress.h"

#include <numbers>

namespace sawline {

namespace {

constexpr float clickDuration = 0.7f; // deepest half way, which is when the stars fill
constexpr float clickDepth = 0.25f;

} // namespace

Routine RateUsHand::Click() const
{
    for (float progress : Steps(clickDuration)) {
        const float press = std::sin(progress * std::numbers::pi_v<float>);
        GetTransform().SetLocalScale({Vec2(1 - clickDepth * press * press), 1});
        co_await NextFrame();
    }
}

} // namespace sawline
