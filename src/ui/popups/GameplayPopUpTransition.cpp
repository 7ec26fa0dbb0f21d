/*
 * Drives a popup's scale and alpha from a single presence value, in one routine that serves both
 * directions. A new transition restarts the shared slot, and the canvas is switched off only when
 * a closing has run to its end.
 */
#include "ui/popups/GameplayPopUpTransition.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "ui/kit/Frames.h"

namespace sawline {

GameplayPopUpTransition::GameplayPopUpTransition(const Frame& frame)
    : canvas(frame.canvas), canvasGroup(frame.group), scalingContent(frame.window)
{
}

void GameplayPopUpTransition::PlayTransitionAnimation(PopUpState target)
{
    state = target;
    canvasGroup->SetTouchable(target == PopUpState::Open);
    transition.Restart(*this, Animate(target == PopUpState::Open));
}

Routine GameplayPopUpTransition::Animate(bool isAppearance) const
{
    canvas->SetEnabled(true);
    for (float progress : Steps(transitionDuration)) {
        // Closing runs the same curve backwards: half way through either direction, scale and
        // alpha are both 0.5³ = 0.125.
        const float presence = VTween::InCubic(isAppearance ? progress : 1 - progress);
        scalingContent->SetLocalScale({Vec2(presence), 1});
        canvasGroup->alpha = presence;
        co_await NextFrame();
    }
    canvas->SetEnabled(isAppearance);
}

} // namespace sawline
