/*
 * Turns the two ease flags into one routine: a single resize or a series of pulses. Play picks the
 * routine and the base class runs it, while Settle sets the exact sizes that the phases only
 * approach. With neither flag set nothing starts, and the action isn't called.
 */
#include "core/ui/UIScaleAnimation.h"

#include "core/motion/VTween.h"

namespace sawline {
namespace {

Seconds WholeMilliseconds(float seconds)
{
    // For example, 0.3504 s becomes 0.35 s, and a delay under half a millisecond becomes none.
    return Seconds(Round(seconds * 1000) / 1000);
}

} // namespace

void UIScaleAnimation::Play(Action finishAction)
{
    if (!Object().IsActiveInHierarchy())
        return;
    if (hasEaseIn && hasEaseOut) {
        Initialize(Pulse(std::move(finishAction)));
    } else if (hasEaseOut) {
        Initialize(Resize(VTween::InCubic, std::move(finishAction)));
    } else if (hasEaseIn) {
        Settle(startSize);
        Initialize(Resize(VTween::OutCubic, std::move(finishAction)));
    }
}

Routine UIScaleAnimation::Resize(float (*ease)(float), Action finishAction)
{
    co_await PlayPhase([&](float time) { scalingTranform->SetLocalScale(Lerp(startSize, endSize, ease(time))); });
    Settle(endSize);
    if (finishAction)
        finishAction();
}

Routine UIScaleAnimation::Pulse(Action finishAction)
{
    const auto swell = [this](float share) { scalingTranform->SetLocalScale(startSize + share * scalingSize); };
    do {
        co_await WholeMilliseconds(startDelay);
        const Vec3 originalScale = startSize;
        for (int pulse = 0; pulse < repeatCount; ++pulse) {
            Settle(startSize);
            co_await PlayPhase([&](float time) { swell(VTween::OutCubic(time)); });
            if (finishAction)
                finishAction();
            // Running the time backwards mirrors the rise: halfway through, the rise has reached
            // 0.875 of the swell and the fall is down to 0.125.
            co_await PlayPhase([&](float time) { swell(VTween::InCubic(1 - time)); });
            Settle(originalScale);
        }
        // The flag is read after this wait, so switching looping off lets the current round
        // finish.
        co_await WholeMilliseconds(loopDelay);
    } while (loop);
}

void UIScaleAnimation::Settle(Vec3 scale)
{
    scalingTranform->SetLocalScale(scale);
    scalingTranform->SetRotation(Quat());
}

} // namespace sawline
