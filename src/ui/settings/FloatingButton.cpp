/*
 * Shows a two-state switch: a new status swaps the background sprite and the word at once, then
 * slides the knob and the word to opposite sides over a quarter of a second. A change runs through
 * SetStatus, UpdateVisualState, Move and Slide, which use the references that the builder fills
 * in.
 */
#include "ui/settings/FloatingButton.h"

#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "ui/kit/Inputs.h"

namespace sawline {

namespace {

constexpr float animationLength = 0.25f;
const Vec3 buttonOnPosition{-47, 0, 0};
const Vec3 buttonOffPosition{47, 0, 0};
const Vec3 statusOnPosition{52.7f, 0, 0};
const Vec3 statusOffPosition{-52.7f, 0, 0};

} // namespace

void FloatingButton::SetStatus(FloatingButtonStatus value)
{
    status = value;
    UpdateVisualState();
}

void FloatingButton::UpdateVisualState()
{
    const bool isOn = status == FloatingButtonStatus::On;
    buttonBackground->sprite = isOn ? activeButtonBackgroundSprite : inactiveButtonBackgroundSprite;
    statusTextField->text = isOn ? "On" : "Off";
    Move(isOn ? buttonOnPosition : buttonOffPosition, isOn ? statusOnPosition : statusOffPosition);
}

void FloatingButton::Move(Vec3 buttonTargetPosition, Vec3 statusTargetPosition)
{
    // Slides share one slot, so a new one takes the place of a slide still under way.
    moveAnimation.Restart(*this, Slide(buttonTargetPosition, statusTargetPosition));
}

Routine FloatingButton::Slide(Vec3 buttonTargetPosition, Vec3 statusTargetPosition)
{
    // The slide begins where the parts are now, not at the far end. If a flip to On comes while
    // the knob is at 10, it runs from 10 to -47 without a jump, still in the full 0.25 seconds.
    const Vec3 buttonStart = movingButtonTransform->LocalPosition();
    const Vec3 statusStart = statusTextField->GetTransform().LocalPosition();
    for (float progress : Steps(animationLength)) {
        const float eased = VTween::OutCubic(progress);
        movingButtonTransform->SetLocalPosition(Lerp(buttonStart, buttonTargetPosition, eased));
        statusTextField->GetTransform().SetLocalPosition(Lerp(statusStart, statusTargetPosition, eased));
        co_await NextFrame();
    }
}

FloatingButton& AddFloatingButton(Parent parent, std::string name, const Place& place)
{
    const SwitchParts parts = AddSwitch(parent, std::move(name), place);
    auto& floating = parts.button.Object().Add<FloatingButton>();
    floating.activeButtonBackgroundSprite = parts.onBackground;
    floating.inactiveButtonBackgroundSprite = parts.offBackground;
    floating.movingButtonTransform = parts.knob;
    floating.buttonBackground = parts.background;
    floating.statusTextField = parts.status;
    return floating;
}

} // namespace sawline
