#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class Canvas;
class CanvasGroup;
struct Frame;

enum class PopUpState { Closed, Open };

// Grows and fades a popup that interrupts play, window and backdrop as one. The state, and whether it takes touches,
// change as a transition starts.
class GameplayPopUpTransition : public Component {
public:
    static constexpr float transitionDuration = 0.2f;

    explicit GameplayPopUpTransition(const Frame& frame);

    void PlayTransitionAnimation(PopUpState target);
    PopUpState State() const { return state; }

private:
    Routine Animate(bool isAppearance) const;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> scalingContent;
    PopUpState state = PopUpState::Closed;
    RoutineSlot transition;
};

} // namespace sawline
