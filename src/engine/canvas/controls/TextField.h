#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/canvas/text/Text.h"

namespace sawline {

// One line that takes what is typed, from a touch on it until Enter or a touch elsewhere.
class TextField : public Control {
public:
    std::string text;
    size_t maxBytes = 64;

    Ref<Text> label;
    Ref<SceneObject> placeholder; // active while it is empty and not being edited

    bool IsEditing() const { return isEditing; }

    void OnPointerDown(const PointerEvent& /*event*/) override { isEditing = IsInteractable(); }

private:
    void OnFrame() override;

    void ReadKeys();

    bool isEditing = false;
};

} // namespace sawline
