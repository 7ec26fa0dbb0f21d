#pragma once

#include "engine/canvas/controls/Control.h"

namespace sawline {

// Lets the finger move a child that is larger than its own rectangle, with momentum and soft ends.
// A mask on the same object hides what sticks out.
class ScrollView : public Control {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    // (0, 0) shows the content's lower left corner, (1, 1) its upper right. Setting it stops the movement.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

    void StopMovement() { velocity = {}; }

    bool WantsDrags() const override { return horizontal || vertical; }
    void OnGrab(const PointerEvent& /*event*/) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { isDragged = false; }

private:
    int Priority() const override { return 1001; } // after the layouts
    void OnDisable() override;
    void OnLateFrame() override;

    // The local positions between which the content covers the view.
    Rect Travel() const;
    Vec2 ContentPosition() const { return content->LocalPosition(); }
    void MoveAlongFreeAxes(Vec2 position);

    bool isDragged = false;
    Vec2 grip; // from the finger to the content
    Vec2 velocity;
};

} // namespace sawline
