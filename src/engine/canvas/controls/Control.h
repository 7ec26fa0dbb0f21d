#pragma once

#include "engine/canvas/Widget.h"

namespace sawline {

// Where the finger is, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta; // since the last frame
};

// A widget that reacts to the finger. A touch that lands on an object goes to the nearest control at or above it;
// its drag goes to the nearest control that wants drags.
class Control : public Widget {
public:
    // The first enabled control on the object or an ancestor. The object may be null.
    static Control* AtOrAbove(const SceneObject* object);

    Control() { takesTouches = true; }

    bool interactable = true;

    // It is enabled, and neither it nor a canvas group above it forbids it to react.
    bool IsInteractable() const;

    // Up follows every down. A click follows the up if the finger is still on the control and no other dragged it off.
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

    // Grab comes with the touch, begin once the finger has moved a little, and drag in every frame from then on.
    virtual bool WantsDrags() const { return false; }
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

} // namespace sawline
