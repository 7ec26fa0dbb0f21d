#include "ui/widgets/SimpleAlphaAnimation.h"

#include "core/ui/Blink.h"

namespace sawline {

void SimpleAlphaAnimation::OnEnable()
{
    fullAlpha = icon->color.a;
    StartRoutine(Blink(delayBetweenAnimation, animationDuration, [this](float strength) { Show(strength); }));
}

void SimpleAlphaAnimation::OnDisable()
{
    StopAllRoutines();

    // Otherwise the next start would take the dimmed alpha for the full one.
    if (isDimmed && icon)
        Show(1);
}

void SimpleAlphaAnimation::Show(float strength)
{
    icon->color = Color::white.WithAlpha(fullAlpha * strength);
    isDimmed = strength < 1;
}

} // namespace sawline
