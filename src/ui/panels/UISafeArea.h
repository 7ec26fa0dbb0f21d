#pragma once

#include "engine/canvas/RectTransform.h"

namespace sawline {

// Fits a full-screen rectangle into the device's safe area, and again whenever the window is resized.
class UISafeArea : public Component {
public:
    Ref<RectTransform> rectTransform;
    Vec2 offset; // added to the size

    void RefreshSafeArea();

private:
    int Priority() const override { return -1000; }
    void OnCreate() override;

    Vec2 sizeDelta;
};

// A new rectangle that fills the safe area. Its parent must fill the screen.
RectTransform& AddSafeArea(Parent parent);

} // namespace sawline
