/*
 * Each frame the clock picks two colours from the cycle's gradient, and the particle system's
 * lifetime gradient is rewritten to blend from one to the other.
 */
#include "core/decor/VfxColorLifetimeAnimator.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace sawline {

VfxColorLifetimeAnimator::VfxColorLifetimeAnimator(ParticleSystem& vfx, ColorCycle cycle)
    : vfx(vfx), cycle(std::move(cycle))
{
}

void VfxColorLifetimeAnimator::OnFrame()
{
    const float swing = std::cos(Time::Now() * cycle.speed) * 0.5f + 0.5f;
    const Color birth = cycle.gradient.Evaluate(swing);
    const Color death = cycle.gradient.Evaluate(Repeat(cycle.gradientOffset + swing, 1));

    Gradient& vfxGradient = vfx->settings.colorOverLifetime;
    vfxGradient = cycle.gradient;
    // The fresh copy supplies the key times and alphas. Only the colour is replaced, so a key at
    // time 0.5 gets the halfway blend.
    for (Gradient::Key& key : vfxGradient.keys)
        key.color = Lerp(birth, death, key.time).WithAlpha(key.color.a);
}

} // namespace sawline
