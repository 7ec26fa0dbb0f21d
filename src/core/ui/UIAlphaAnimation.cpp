/*
 * Fades an image by writing only the alpha of its colour, frame by frame, in a routine that the
 * base class keeps.
 */
#include "core/ui/UIAlphaAnimation.h"

#include "core/motion/VTween.h"

namespace sawline {

void UIAlphaAnimation::Play(float startAmount, float finishAmount, Action finishAction, const Action& startAction)
{
    if (!Object().IsActiveInHierarchy())
        return;
    if (startAction)
        startAction();
    Initialize(Fade(startAmount, finishAmount, std::move(finishAction)));
}

Routine UIAlphaAnimation::Fade(float startAmount, float finishAmount, Action finishAction)
{
    co_await PlayPhase([&](float time) { image->color.a = Lerp(startAmount, finishAmount, VTween::OutCubic(time)); });
    // The phase ends below 1, so the exact target is set here, before the action runs.
    image->color.a = finishAmount;
    if (finishAction)
        finishAction();
}

} // namespace sawline
