/*
 * Runs an upgrade button: its looks, its reaction to clicks and its free state. A click goes
 * through HandleInterction, which either pulses and raises OnInteraction or, when the button is
 * forbidden, shakes with a sound. The free state adds a gold title and a glow, and ends in
 * ShedGold, which strips them and bursts shards from the pool. Scale and rotation animations share
 * one slot, so a new click replaces the one that is running; shedding the gold has a slot of its
 * own and goes on beside it.
 */
#include "ui/upgrades/UpgradeButton.h"

#include "core/audio/AudioService.h"
#include "core/helpers/OneShotParticles.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/text/NumberTexts.h"
#include "ui/kit/Shapes.h"
#include "ui/upgrades/DestructibleObject2D.h"

namespace sawline {

namespace {

constexpr Color costTextColorInteractionReady{0.95f, 0.71f, 0.16f, 1};
constexpr Color costTextColorInteractionLocked{0.95f, 0.32f, 0.16f, 1};
constexpr Color innerBackgroundColorInteractionReady{0, 0.2f, 0.58f, 0.43f};
constexpr Color innerBackgroundColorInteractionLocked{0.17f, 0.2f, 0.25f, 0.43f};

constexpr float transformationAnimLength = 0.24f;
constexpr float pulseGrowth = 0.2f;
constexpr float shakeShrinkage = 0.1f;
constexpr float accentAnimationScale = 0.02f;
constexpr float accentAnimationSpeed = 6; // radians per second

constexpr auto glowPower = "_GlowPower";
const Vec3 shardsOffset{0, 15, 0};

} // namespace

void UpgradeButton::AllowInteraction()
{
    isInteractable = true;
    UpdateVisualState();
}

void UpgradeButton::ForbidInteracton()
{
    isInteractable = false;
    UpdateVisualState();
}

void UpgradeButton::UpdateVisualState()
{
    // Being forbidden wins over being free: a locked free button is grey, and gold needs both
    // flags.
    background->sprite = SpriteOf(Shape::Button, !isInteractable ? Tone::Grey : IsFree ? Tone::Gold : Tone::Green);
    innerBackground->color =
        isInteractable ? innerBackgroundColorInteractionReady : innerBackgroundColorInteractionLocked;
    priceField->color = isInteractable ? costTextColorInteractionReady : costTextColorInteractionLocked;
}

void UpgradeButton::SetPrice(double price)
{
    priceField->text = Helpers::GetDoubleWithPostfix(price);
}

void UpgradeButton::SetLevel(int level)
{
    secondaryField->text = fmt::format("LV. {0}", level);
}

void UpgradeButton::StartFreeState()
{
    IsFree = true;
    EnableGoldTitle();
    ChangeGlowVfxState(true);
}

void UpgradeButton::FinishFreeState(const PointerEvent& pointer, std::function<void()> onComplete)
{
    // Cleared at once, though the gold stays a moment longer, so that a pulse still under way does
    // not go on to the accent animation when it ends.
    IsFree = false;
    PlayTouchVfx(pointer);
    finishFreeStateAnimation.RestartTask(*this, ShedGold(std::move(onComplete)));
}

void UpgradeButton::BreakFinishFreeState()
{
    // Acts only while ShedGold is pending. Stopping it there drops its callback, and the shards
    // fly from here instead.
    if (!finishFreeStateAnimation.IsRunning())
        return;
    finishFreeStateAnimation.Stop();
    PlayDestructionVfx();
}

void UpgradeButton::OnCreate()
{
    // One material for each button, because the accent animation writes the glow strength into it
    // every frame; a shared one would make all buttons glow together.
    glowMaterial = std::make_shared<Material>("ui/glow", BlendMode::Alpha);
    button->OnClickFinished.Subscribe(*this, &UpgradeButton::HandleInterction);
}

void UpgradeButton::HandleInterction(const PointerEvent& pointer)
{
    // The animation being replaced may have stopped halfway, and the new one starts from an
    // upright button at full size.
    OnStartTransformAnimation();
    if (isInteractable) {
        transformationAnim.RestartTask(*this, Pulse());
        // Raised after the pulse has started. A subscriber may forbid the button right here, as
        // UpgradeTutorial does, and this click still gets its pulse.
        OnInteraction.Raise(pointer);
    } else {
        AudioService::Instance->PlaySfx(SfxTypeID::ButtonNotAvailable);
        transformationAnim.RestartTask(*this, Shake());
    }
}

void UpgradeButton::EnableGoldTitle()
{
    titleField->look = LookOf(TextFinish::Gold);
}

void UpgradeButton::DisableGoldTitle()
{
    titleField->look = LookOf(TextFinish::Outlined);
}

void UpgradeButton::ChangeGlowVfxState(bool enable)
{
    // The object goes active before Play, since it rests inactive.
    glowVfx->Object().SetActive(enable);
    if (enable)
        glowVfx->Play();
    else
        glowVfx->Clear();
}

void UpgradeButton::ResetGlow()
{
    glowMaterial->SetFloat(glowPower, 0);
    background->material = nullptr;
}

void UpgradeButton::PlayTouchVfx(const PointerEvent& pointer)
{
    touchVfx->GetTransform().SetPosition(Vec3(pointer.position, 0));
    PlayOneShot(*touchVfx, touchVfxEnd);
}

void UpgradeButton::PlayDestructionVfx()
{
    DestructibleObject2D& shards = DestructibleObjects2DPool::Instance()->Get();
    // The shards become siblings of the button, so they do not scale or tilt with it, and its
    // local position can be used for them directly, raised by 15. The scale is set again because
    // the object is reused and has just changed parent.
    shards.Object().SetParent(*Object().Parent());
    shards.GetTransform().SetLocalPosition(GetTransform().LocalPosition() + shardsOffset);
    shards.GetTransform().SetLocalScale(1);
    shards.PlayDestructionAnimation();

    PlayOneShot(*destructionVfx, destructibleVfxEnd);
    PlayOneShot(*freeUpgradeVfx, freeUpgradeVfxEnd);
}

Routine UpgradeButton::ShedGold(std::function<void()> onComplete)
{
    // Waits 0.048 seconds, a fifth of the pulse, so the gold bursts while the button is still
    // growing.
    co_await Seconds(transformationAnimLength / 5);
    DisableGoldTitle();
    ResetGlow();
    ChangeGlowVfxState(false);
    // Comes after the gold is gone, so the shards seem to be what was covering the button. The
    // callback runs last, when the button already looks ordinary.
    PlayDestructionVfx();
    if (onComplete)
        onComplete();
}

void UpgradeButton::OnStartTransformAnimation()
{
    GetTransform().SetLocalScale(1);
    GetTransform().SetLocalRotation(Quat());
    background->GetTransform().SetLocalScale(1);
}

// Each half ends midway along its curve, which makes the button snap.
Routine UpgradeButton::Pulse()
{
    // OutCubic at 0.5 is 0.875, so the growth reaches about 1.175.
    for (float time : Phase(transformationAnimLength / 2)) {
        GetTransform().SetLocalScale(1 + pulseGrowth * VTween::OutCubic(time / 2));
        co_await NextFrame();
    }
    // Starts at the full 1.2 and shrinks to about 1.025, as InCubic at 0.5 is 0.125. The line
    // after the loop closes the rest.
    for (float time : Phase(transformationAnimLength / 2)) {
        GetTransform().SetLocalScale(1 + pulseGrowth * VTween::InCubic(1 - time / 2));
        co_await NextFrame();
    }
    GetTransform().SetLocalScale(1);
    // Awaited inside the pulse, so it lives in the same slot and the next click ends it.
    if (IsFree)
        co_await PlayAccentAnimation();
}

Routine UpgradeButton::Shake()
{
    for (float time : Phase(transformationAnimLength)) {
        GetTransform().SetLocalScale(1 - shakeShrinkage * VTween::OutCubic(time));
        // Tilts to one side only, up to 30 * 0.33 = 9.9 degrees. The angle peaks twice, at about
        // 0.22 and 0.66 of the way, and stands at 5.4 degrees at the end, where 1.5 folds back to
        // 0.18.
        GetTransform().SetLocalEulerAngles({0, 0, 30 * PingPong(1.5f * time, 0.33f)});
        co_await NextFrame();
    }
    // Grows back from 0.9 to 1 in 0.06 seconds. The tilt is left alone here and is cleared after
    // the loop.
    for (float time : Phase(transformationAnimLength / 4)) {
        GetTransform().SetLocalScale(1 - shakeShrinkage * VTween::OutCubic(1 - time));
        co_await NextFrame();
    }
    GetTransform().SetLocalScale(1);
    GetTransform().SetLocalRotation(Quat());
}

Routine UpgradeButton::PlayAccentAnimation()
{
    background->material = glowMaterial;
    // Has no end of its own; it runs until its slot is restarted or stopped.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        // The shift by a quarter turn makes the strength start at 0.5, where the scale is exactly
        // 1, so the animation begins without a jump. It first dips to 0.98, then swells to 1.02,
        // once in about 1.05 seconds.
        const float strength = 0.5f + 0.5f * std::cos(accentAnimationSpeed * elapsed + pi / 2);
        background->GetTransform().SetLocalScale(1 + Lerp(-accentAnimationScale, accentAnimationScale, strength));
        glowMaterial->SetFloat(glowPower, strength);
        co_await NextFrame();
    }
}

} // namespace sawline
