/*
 * Runs a fade down and a fade up in a loop with no exit of its own, so the routine has to be
 * stopped from outside.
 */
#include "core/ui/Blink.h"

#include "core/motion/Progress.h"
#include "engine/math/Math.h"

namespace sawline {

Routine Blink(float pause, float fadeDuration, std::function<void(float strength)> show)
{
    constexpr std::pair<float, float> fades[] = {{1, 0.5f}, {0.5f, 1}};
    while (true) {
        // Nothing is shown during the pause, so the last strength stays.
        co_await Seconds(pause);
        for (const auto& [from, to] : fades)
            for (float progress : Steps(fadeDuration)) {
                show(Lerp(from, to, progress));
                co_await NextFrame();
            }
    }
}

} // namespace sawline
