/*
 * Reads the level's progress every frame, bends it through a configured curve and writes it to a
 * bar, its overlay and a percent label. When the shown value rises into a new whole percent, Blink
 * animates the overlay and the label.
 */
#include "ui/hud/LevelProgressBar.h"

#include "core/animation/AnimationService.h"
#include "progression/levels/ProgressTracker.h"
#include "ui/kit/Kit.h"

namespace sawline {

void LevelProgressBar::OnFrame()
{
    const auto& config = Config<LevelProgressBarConfig>();
    const float progress = config.progressSpeedCurve.Evaluate(ProgressTracker::Instance->ExactLocalProgress());
    // Keeps one decimal: 0.4237 becomes 42.4.
    const float percent = Round(progress * 100 * 10) / 10;
    // Clamped for the bar only; the label shows the curve's value as it is.
    fillmentImage->fillAmount = overlayFillmentImage->fillAmount = Clamp01(progress) * config.maxFillmentPercent;
    textField->text = ToFixed(percent, 1) + "%";

    // With no previous value the percent is compared with itself, so the first frame does not
    // blink. A jump from 41.9 to 44.1 blinks once.
    if (std::floor(percent) > std::floor(previousFrameProgress.value_or(percent)))
        Blink();
    previousFrameProgress = percent;
}

void LevelProgressBar::Blink()
{
    const auto& config = Config<LevelProgressBarConfig>();
    blinkCache.Image = overlayFillmentImage;
    AnimationService::Instance->PlayAnimation(blinkCache, overlayFillmentImage->GetTransform(), config.blinkAnimation);
    AnimationService::Instance->PlayAnimation(textCache, textField->GetTransform(), config.textAnimation);
}

LevelProgressBar& AddLevelProgressBar(Parent parent, const Place& place)
{
    const ProgressBar parts = AddProgressBar(parent, place);
    auto& bar = parts.track.Object().Add<LevelProgressBar>();
    bar.fillmentImage = parts.fill;
    bar.overlayFillmentImage = AddShape(parts.fill, Shape::Bar, Tone::Cream);
    // Invisible until a blink plays.
    bar.overlayFillmentImage->color.a = 0;
    bar.textField = parts.label;
    bar.textField->format = FormatOf(TextRole::Small);
    return bar;
}

} // namespace sawline
