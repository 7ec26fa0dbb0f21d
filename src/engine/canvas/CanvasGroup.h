#pragma once

#include "engine/canvas/Widget.h"

namespace sawline {

// Fades, locks or lets touches through its object and all descendants at once.
class CanvasGroup : public Widget {
public:
    float alpha = 1;           // a group at 0 still blocks touches
    bool interactable = true;  // controls inside react
    bool blocksTouches = true; // touches can land inside

    // Both flags together.
    void SetTouchable(bool value) { interactable = blocksTouches = value; }

    void Affect(CanvasState& state) const override
    {
        state.alpha *= Clamp01(alpha);
        state.blocksTouches &= blocksTouches;
    }
};

} // namespace sawline
