/*
 * Restyles a button for its active or inactive state and runs its pop transitions, with one flag
 * that tells whether it counts as visible.
 */
#include "items/widgets/ButtonStateStyler.h"

namespace sawline {

namespace {

constexpr float transitionDuration = 0.1f;
const Color inactiveTint = Color::FromHex(0xd4d8e4);

} // namespace

void ButtonStateStyler::SetComponentState(bool isActive, bool canPopIn)
{
    button->interactable = isActive;
    button->SetTone(isActive ? activeTone : Tone::Grey);
    const Color tint = isActive ? Color::white : inactiveTint;
    if (button->icon)
        button->icon->color = tint;
    if (Text* label = button->label.Get()) {
        label->color = tint;
        label->look.shadowDrop = LookOf(isActive ? TextFinish::Outlined : TextFinish::Flat).shadowDrop;
    }

    // The flag starts out false and is set as soon as an appearance begins, so repeated calls with
    // an active state do not replay the pop.
    if (isActive && canPopIn && !isVisible)
        PlayTransitionAnimation(TransitionType::Appearance);
}

void ButtonStateStyler::DisableButtonForced()
{
    // The animation is stopped first, as it would otherwise go on writing the scale and undo the
    // collapse.
    animationRoutine.Stop();
    GetTransform().SetLocalScale(0);
    isVisible = false;
}

void ButtonStateStyler::PlayTransitionAnimation(TransitionType type)
{
    isVisible = type == TransitionType::Appearance;
    animationRoutine.Restart(*this, PopTransition(type, buttonCanvasGroup, GetTransform(), transitionDuration));
}

ButtonStateStyler& AddStyledButton(Parent parent, std::string name, const Place& place, const ButtonOptions& options)
{
    ThemedButton& button = AddButton(parent, std::move(name), place, options);
    auto& styler = button.Object().Add<ButtonStateStyler>();
    styler.button = button;
    styler.buttonCanvasGroup = button.Object().Add<CanvasGroup>();
    // Remembered here because the inactive state overwrites the button's own tone with grey.
    styler.activeTone = options.tone;
    return styler;
}

} // namespace sawline
