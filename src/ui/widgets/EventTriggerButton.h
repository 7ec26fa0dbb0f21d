#pragma once

#include "engine/canvas/controls/Control.h"

namespace sawline {

// Tells when a finger comes down on it and when that finger lifts, wherever it is by then.
class EventTriggerButton : public Control {
public:
    Event<const PointerEvent&> OnClickStarted;
    Event<const PointerEvent&> OnClickFinished;

    void OnPointerDown(const PointerEvent& event) override { OnClickStarted.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { OnClickFinished.Raise(event); }
};

} // namespace sawline
