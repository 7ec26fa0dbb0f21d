#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/canvas/controls/Control.h"

namespace sawline {

// Picks a number by where the finger is along its rectangle's width.
class Slider : public Control {
public:
    Event<float> OnValueChanged;

    bool picksWholeNumbers = false;

    // Both optional. The handle is a child, and is anchored at the value.
    Ref<UIImage> fill;
    Ref<RectTransform> handle;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetRange(float newMin, float newMax);

    bool WantsDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    float min = 0;
    float max = 1;
    float value = 0;
};

} // namespace sawline
