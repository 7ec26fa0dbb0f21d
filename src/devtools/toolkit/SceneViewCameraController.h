#pragma once

#include "engine/render/Camera.h"

namespace sawline::Peltwick {

// Flies its object for inspection. The right button looks, and flies with W, A, S, D, Q and E; Left Alt with the left
// button orbits; the middle button, or Left Shift with the right, pans; the wheel zooms; O switches the projection.
class SceneViewCameraController : public Component {
public:
    bool isUpdating = true;
    float rotationSpeed = 3; // degrees per pixel and second
    float panSpeed = 0.5f;   // units per pixel and second
    float zoomSpeed = 5;
    float flySpeed = 5;
    Ref<Camera> targetCamera; // the main camera unless it is set

private:
    void OnFrame() override;

    void ToggleProjection();
    void Turn(Vec2 degrees);
    void Orbit(Vec3 axis, float degrees);
    void Zoom(float amount);
    void Fly();
    void Move(Vec3 local);

    Vec3 rotationCenter;
    Vec2 lastMousePosition;
};

} // namespace sawline::Peltwick
