/*
 * Drives the shader values of the glowing meshes through one property block, which Show assigns to
 * each listed renderer after every change. Instant changes call Show directly, while timed ones
 * run as the routines Fade and CycleGlowColor. Each kind of effect has its own slot, so a colour
 * change replaces the last colour change but leaves the overlay, noise and line alone.
 * isForcedGlowColor keeps the upgrade pulse from writing over a colour that a caller has claimed.
 */
#include "train/locomotive/LocomotiveGlow.h"

#include "core/helpers/Delays.h"
#include "core/motion/Progress.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace sawline {

namespace {

constexpr Color upgradeColor = Color::FromBytes(255, 235, 4);
constexpr float upgradeGlowPower = 0.5f;

} // namespace

void LocomotiveGlow::SetOverlayColor(Color color)
{
    Show("_OverlayColor", color.ToVec4());
}

void LocomotiveGlow::ResetOverlayColor(float delay)
{
    // SetOverlayColor does not cancel a reset that is already waiting, so a new flash should be
    // followed by this call, which restarts the countdown.
    overlayColorAnimation.RestartTask(*this, AfterDelay(delay, [this] { SetOverlayColor(Color::black); }));
}

void LocomotiveGlow::ChangeGlowNoisePowerTo(float power, float duration)
{
    changeGlowNoisePowerAnimation.RestartTask(*this, Fade("_GlowNoisePower", Vec4(power), duration));
}

void LocomotiveGlow::PlayGlowLineAnimation()
{
    if (glowLineAnimation.IsRunning())
        return;
    // Fade starts from the value in the block, so without this a second run would go from 1 to 1
    // and show nothing.
    Show("_GlowLineProgress", Vec4(0));
    glowLineAnimation.RestartTask(*this, Fade("_GlowLineProgress", Vec4(1), glowLineAnimationLength));
}

void LocomotiveGlow::ChangeGlowColorTo(Color color, float intensity)
{
    isForcedGlowColor = true;
    Show("_GlowPower", Vec4(intensity));
    changeGlowColorAnimation.RestartTask(*this, Fade("_GlowColor", color.ToVec4(), changeGlowAnimationLength));
}

void LocomotiveGlow::PlayGlowColorAnimation(float power, float glowSpeed, Gradient gradient)
{
    isForcedGlowColor = true;
    Show("_GlowPower", Vec4(power));
    changeGlowColorAnimation.RestartTask(*this, CycleGlowColor(glowSpeed, std::move(gradient)));
}

void LocomotiveGlow::ResetGlowColor(float length)
{
    isForcedGlowColor = false;
    changeGlowColorAnimation.RestartTask(*this, Fade("_GlowColor", Color::black.ToVec4(), length));
}

void LocomotiveGlow::BeginUpgradePulse()
{
    if (isForcedGlowColor)
        return;
    // The block is emptied before the power is written, since the other order would lose the
    // power.
    propertyBlock.Clear();
    Show("_GlowPower", Vec4(upgradeGlowPower));
}

void LocomotiveGlow::ShowUpgradePulse(float strength)
{
    if (!isForcedGlowColor)
        Show("_GlowColor", Lerp(Color::black, upgradeColor, strength).ToVec4());
}

void LocomotiveGlow::Show(ShaderProperty property, Vec4 value)
{
    propertyBlock.SetVector(property, value);
    for (const Ref<MeshRenderer>& renderer : glowingMeshRenderers)
        renderer->propertyBlock = propertyBlock;
}

Routine LocomotiveGlow::Fade(ShaderProperty property, Vec4 target, float duration)
{
    // Starting from the current value lets a fade take over from an interrupted one without a
    // jump: from 0.3 towards 1, half progress shows 0.65.
    const Vec4 start = propertyBlock.GetVector(property);
    for (float progress : Steps(duration)) {
        Show(property, Lerp(start, target, progress));
        co_await NextFrame();
    }
}

Routine LocomotiveGlow::CycleGlowColor(float glowSpeed, Gradient gradient)
{
    const Color start = propertyBlock.GetColor("_GlowColor");
    // There is no end condition: the cycle runs until another colour request restarts its slot.
    // The weight only blends it in from the colour shown before.
    for (float weight = 0;; Helpers::UpdateProgress(weight, changeGlowAnimationLength, false)) {
        // Maps the cosine's -1, 0 and 1 to 0, 0.5 and 1 on the gradient, so the colour swings back
        // and forth over its whole range.
        const Color cycled = gradient.Evaluate(std::cos(Time::Now() * glowSpeed) * 0.5f + 0.5f);
        Show("_GlowColor", Lerp(start, cycled, weight).ToVec4());
        co_await NextFrame();
    }
}

} // namespace sawline
