/*
 * Keeps the wanted state of a saw's effects and plays it out on particles and a shader property.
 * Aura and lightning are remembered as flags, which OnEnable plays again. Heat and blink run as
 * routines, each in its own slot, and the blink relies on the look of the aura that OnCreate
 * saved.
 */
#include "train/wagons/SawEffects.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace sawline {

namespace {

constexpr Color blinkStartColor{0.5f, 0.5f, 0.5f, 1};
constexpr float blinkSize = 1.25f;

void Switch(ParticleSystem& particles, bool enable)
{
    enable ? particles.Play() : particles.Stop();
}

} // namespace

void SawEffects::OnCreate()
{
    for (ParticleSystem* part : auraVFX->Object().AllInChildren<ParticleSystem>()) {
        const ParticleSettings& rest = part->settings;
        auraVfxPartsDefaultConfigurations.push_back({part, rest.colorOverLifetime, rest.startColor, rest.size});
    }
}

void SawEffects::OnEnable()
{
    Switch(*auraVFX, isAuraEnabled);
    Switch(*lightningVFX, isLightningEnabled);
}

void SawEffects::ChangeAuraVfxState(bool enable)
{
    isAuraEnabled = enable;
    Switch(*auraVFX, enable);
}

void SawEffects::ChangeLightningVfxState(bool enable)
{
    isLightningEnabled = enable;
    Switch(*lightningVFX, enable);
}

void SawEffects::EnableHotSaw()
{
    isSawHot = true;
    heatAnimation.RestartTask(*this, ChangeSawHeatProgressTo(1));
}

void SawEffects::DisableHotSaw()
{
    // Without a preceding EnableHotSaw there is nothing to cool, and no routine is started.
    if (std::exchange(isSawHot, false))
        heatAnimation.RestartTask(*this, ChangeSawHeatProgressTo(0));
}

Routine SawEffects::ChangeSawHeatProgressTo(float target)
{
    // Starting from the value shown now lets a half-finished heating turn back without a jump.
    const float start = sawRenderer->propertyBlock.GetFloat("_HeatProgress");
    for (float progress : Steps(heatAnimationLength)) {
        sawRenderer->propertyBlock.SetFloat("_HeatProgress", Lerp(start, target, progress));
        co_await NextFrame();
    }
}

void SawEffects::PlayAuraBlinkAnimation()
{
    // The gap counts from the start of the last blink, so with a blink of 0.4 s about 0.7 s of
    // rest follow it.
    if (auraBlinkAnimation.IsRunning() || Time::Now() < lastAuraBlinkTime + delayBetweenAuraBlink)
        return;
    lastAuraBlinkTime = Time::Now();
    auraBlinkAnimation.RestartTask(*this, BlinkAura());
}

Routine SawEffects::BlinkAura()
{
    for (float progress : Steps(auraBlinkAnimationLength)) {
        const float blink = VTween::JumpLinear(progress);
        // Each step is worked out from the saved look, not from the current one, or the changes
        // would pile up. At a blink of 0.5 the size is 1.125 times that at rest.
        for (const AuraVfxPartConfiguration& rest : auraVfxPartsDefaultConfigurations) {
            ParticleSettings& settings = rest.part->settings;
            settings.startColor = Lerp(rest.StartColor, blinkStartColor, blink);
            settings.size = Lerp(rest.StartSize, rest.StartSize * blinkSize, blink);
            settings.colorOverLifetime = rest.GradientColorKeys;
            // The keys whiten but keep their own alpha, so the fade over a particle's life stays.
            for (Gradient::Key& key : settings.colorOverLifetime.keys)
                key.color = Lerp(key.color, Color::white.WithAlpha(key.color.a), blink);
        }
        co_await NextFrame();
    }
}

} // namespace sawline
