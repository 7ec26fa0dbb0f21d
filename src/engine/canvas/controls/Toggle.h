#pragma once

#include "engine/canvas/controls/Button.h"

namespace sawline {

// A button that every click switches on or off.
class Toggle : public Button {
public:
    Event<bool> OnValueChanged;

    // Active while it is on. Optional.
    Ref<SceneObject> checkMark;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool isOn = false;
};

} // namespace sawline
