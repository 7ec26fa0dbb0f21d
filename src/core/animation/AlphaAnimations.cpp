/*
 * Writes a curve's value into the alpha of an image, canvas group or sprite. The casts rely on
 * each preset being played with its own Cache type, which PlayAnimation's signature enforces.
 */
#include "core/animation/AlphaAnimations.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/SpriteRenderer.h"
#include "engine/canvas/UIImage.h"

namespace sawline {

void ImageAlphaAnimation::OnStart(CustomAnimationCache& cache) const
{
    auto& play = static_cast<Cache&>(cache);
    // Must precede the base call, which already draws the first frame over this alpha.
    play.DefaultAlpha = play.Image->color.a;
    CustomAnimation::OnStart(cache);
}

void ImageAlphaAnimation::HandleUpdate(CustomAnimationCache& cache) const
{
    const auto& play = static_cast<Cache&>(cache);
    // With a default of 0.8 and a curve value of 0.5, the result is 0.5 as a value, 1.3 as an
    // addition and 0.4 relatively.
    play.Image->color.a = CombineWithDefault(useType, play.DefaultAlpha, curve.Evaluate(play.Progress));
}

void CanvasAlphaAnimation::HandleUpdate(CustomAnimationCache& cache) const
{
    static_cast<Cache&>(cache).Canvas->alpha = curve.Evaluate(cache.Progress);
}

void SpriteAlphaAnimation::HandleUpdate(CustomAnimationCache& cache) const
{
    static_cast<Cache&>(cache).SpriteRenderer->color.a = curve.Evaluate(cache.Progress);
}

} // namespace sawline
