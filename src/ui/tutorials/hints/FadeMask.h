#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"

namespace sawline {

class Canvas;
class UIImage;

// A veil that darkens the screen and stops every touch, except on the one control that it lifts above itself.
class FadeMask : public Component {
public:
    Ref<UIImage> fadeMaskImage;
    float maxMaskValue = 0; // the radius of the clear circle around the control, in reference pixels
    float darkness = 0.75f;
    int focusOrder = 0; // the control's sorting order while it is lifted

    void Highlight(RectTransform& control);
    // Harmless while it is not up.
    void Hide();

private:
    static constexpr float fadeDuration = 0.75f;

    int Priority() const override { return 2000; } // after the layouts and the scroll views
    void OnLateFrame() override { Aim(); }
    void Aim() const;
    Routine FadeMaskAnimation() const;

    Ref<RectTransform> maskPosition;
    Ref<Canvas> liftedCanvas;
    std::optional<int> usualOrder;
    RoutineSlot fadeMaskAnimation;
};

// It starts hidden, and covers the screen also from inside a safe area. It hides with its parent's canvas.
FadeMask& AddFadeMask(Parent parent, int sortingOrder, int focusOrder);

} // namespace sawline
