/*
 * Keeps a handle for each started animation, so that all can be stopped together.
 */
#include "core/ui/UIAnimation.h"

#include "core/motion/Progress.h"

namespace sawline {

void UIAnimation::Dispose()
{
    // The list is emptied first, so that nothing done during a stop can disturb this loop.
    for (RoutineHandle& animation : std::exchange(playing, {}))
        animation.Stop();
}

void UIAnimation::Initialize(Routine animation)
{
    // Finished handles are dropped at each start, so the list doesn't grow with every play.
    std::erase_if(playing, std::not_fn(&RoutineHandle::IsRunning));
    playing.push_back(StartTask(std::move(animation)));
}

Routine UIAnimation::PlayPhase(std::function<void(float time)> show) const
{
    for (float time : Phase(animationDuration)) {
        show(time);
        co_await NextFrame();
    }
}

} // namespace sawline
