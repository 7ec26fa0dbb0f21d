/*
 * Passes each click on to the animation service, with the preset and a cache that lives as long as
 * this object.
 */
#include "ui/widgets/ButtonAnimator.h"

#include "core/animation/AnimationService.h"

namespace sawline {

void ButtonAnimator::OnFirstFrame()
{
    button->OnClick.Subscribe(*this, &ButtonAnimator::Play);
}

void ButtonAnimator::Play()
{
    AnimationService::Instance->PlayAnimation(animationCache, GetTransform(), clickAnimation);
}

} // namespace sawline
