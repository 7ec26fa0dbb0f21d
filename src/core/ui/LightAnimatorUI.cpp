/*
 * Turns two lights and makes them flicker, through four routines that start whenever the component
 * is enabled. Both turn alike; only their pauses and fades differ.
 */
#include "core/ui/LightAnimatorUI.h"

#include "core/ui/Blink.h"

namespace sawline {
namespace {

const Vec3 finishRotation{0, 0, -360};

Routine Flicker(Ref<CanvasGroup> light, float pause, float fadeDuration)
{
    // The reference is captured by value, since the routine goes on using it after this call has
    // returned.
    return Blink(pause, fadeDuration, [light](float strength) { light->alpha = strength; });
}

} // namespace

void LightAnimatorUI::OnEnable()
{
    StartRoutine(Turn(forwardLight));
    StartRoutine(Flicker(forwardLight, 1, 0.4f));
    StartRoutine(Turn(backwardLight));
    StartRoutine(Flicker(backwardLight, 3, 1));
}

Routine LightAnimatorUI::Turn(Ref<CanvasGroup> light) const
{
    for (float elapsed = 0;;) {
        light->GetTransform().SetLocalEulerAngles(
            Lerp(startRotation, finishRotation, InverseLerp(0, rotationAnimationDuration, elapsed)));
        elapsed += Time::Delta();
        // The next turn starts from startRotation again, and any time beyond the duration is
        // dropped.
        if (elapsed >= rotationAnimationDuration)
            elapsed = 0;
        co_await NextFrame();
    }
}

} // namespace sawline
