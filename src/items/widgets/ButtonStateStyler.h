#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/kit/ThemedButton.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

// Switches a button between its active look and a grey one that takes no clicks, and can pop it in.
class ButtonStateStyler : public Component {
public:
    Ref<ThemedButton> button;
    Ref<CanvasGroup> buttonCanvasGroup;
    Tone activeTone = Tone::Green;

    // With `canPopIn`, a collapsed button appears when it becomes active.
    void SetComponentState(bool isActive, bool canPopIn = false);
    void SetText(std::string text) const { button->label->text = std::move(text); }
    void SetActiveIcon(bool isActive) const { button->icon->Object().SetActive(isActive); }

    // Collapses the button until its next pop-in.
    void DisableButtonForced();
    void PlayTransitionAnimation(TransitionType type);

private:
    RoutineSlot animationRoutine;
    bool isVisible = false;
};

ButtonStateStyler& AddStyledButton(Parent parent, std::string name, const Place& place, const ButtonOptions& options);

} // namespace sawline
