#include "ui/panels/PopTransition.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"

namespace sawline {

Routine PopTransition(TransitionType type, Ref<CanvasGroup> group, Ref<Transform> scaled, float duration)
{
    const bool isAppearing = type == TransitionType::Appearance;
    group->SetTouchable(isAppearing);
    for (float progress : Steps(duration)) {
        group->alpha = isAppearing ? VTween::OutBack(progress, 0) : VTween::InCubic(1 - progress);
        if (scaled)
            scaled->SetLocalScale({Vec2(group->alpha), 1});
        co_await NextFrame();
    }
}

Routine PopIn(Ref<Transform> scaled, float duration, float amplitude)
{
    for (float progress : Steps(duration)) {
        scaled->SetLocalScale(VTween::OutBack(progress, amplitude));
        co_await NextFrame();
    }
}

} // namespace sawline
