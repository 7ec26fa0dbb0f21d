#include "core/ui/UIAnimation.h"

namespace sawline {

void UIAnimation::Dispose()
{
    for (RoutineHandle& animation : std::exchange(playing, {}))
        animation.Stop();
}

void UIAnimation::Initialize(Routine animation)
{
    std::erase_if(playing, std::not_fn(&RoutineHandle::IsRunning));
    playing.push_back(StartTask(std::move(animation)));
}

Routine UIAnimation::PlayPhase(std::function<void(float time)> show) const
{
    for (float elapsed = 0; elapsed < animationDuration;) {
        show(elapsed / animationDuration);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

} // namespace sawline
