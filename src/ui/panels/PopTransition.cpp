/*
 * Plays short pop animations as routines that set scale and alpha anew in each frame.
 */
#include "ui/panels/PopTransition.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"

namespace sawline {

Routine PopTransition(TransitionType type, Ref<CanvasGroup> group, Ref<Transform> scaled, float duration)
{
    const bool isAppearing = type == TransitionType::Appearance;
    group->SetTouchable(isAppearing);
    for (float progress : Steps(duration)) {
        // Disappearing runs the curve backwards: halfway through, InCubic(0.5) leaves 0.125, so
        // most of the shrinking comes early.
        group->alpha = isAppearing ? VTween::OutBack(progress, 0) : VTween::InCubic(1 - progress);
        // The transform is optional here, while the other two routines need one.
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

Routine PopAndFadeIn(Ref<CanvasGroup> group, Ref<Transform> scaled, PopInStyle style)
{
    for (float time : Phase(style.duration)) {
        scaled->SetLocalScale(style.size * VTween::OutBack(time, style.amplitude));
        group->alpha = style.fade(time);
        co_await NextFrame();
    }
    // Sets the exact end values, whatever time the loop saw last.
    scaled->SetLocalScale(style.size);
    group->alpha = 1;
}

} // namespace sawline
