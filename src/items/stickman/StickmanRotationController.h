#pragma once

#include "engine/canvas/controls/Control.h"
#include "engine/scene/Singleton.h"

namespace sawline {

// The part of the screen in which a drag spins the stickman.
class StickmanRotationZone : public SceneSingleton<StickmanRotationZone, Control> {
public:
    // From a press inside it to the release, wherever that is.
    bool isHeld = false;

    void OnPointerDown(const PointerEvent& /*event*/) override { isHeld = true; }
    void OnPointerUp(const PointerEvent& /*event*/) override { isHeld = false; }
};

// Turns the stickman with the finger, lets him spin out, and swings him back to face the camera.
class StickmanRotationController : public SceneSingleton<StickmanRotationController> {
public:
    Ref<Transform> stickmanTransform;

    void ResetCurrentSpeedForced();

private:
    void OnFrame() override;

    void Drag();
    void Turn() const;

    const Quat targetRotation = AngleAxis(180, Axis::up);
    float currentRotationSpeed = 0;        // degrees per frame
    std::optional<Vec2> lastInputPosition; // while he is dragged
};

} // namespace sawline
