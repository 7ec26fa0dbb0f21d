#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Control.h"

namespace sawline {

// A rectangle that can be clicked. Whether it is interactable counts at the release.
class Button : public Control {
public:
    Event<> OnClick;

    // For its looks. A button that is not interactable does not go down.
    Event<bool> OnPressedChanged;

    // Its background, for those who restyle it. Optional.
    Ref<UIImage> image;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SetPressed(bool value);

    bool isPressed = false;
};

} // namespace sawline
