/*
 * Turns mouse and key input into motion of the component's own object, while the projection and
 * its size are changed on the target camera. A frame first takes the mouse movement, then switches
 * the projection, turns, pans, zooms and flies, so the later steps already use the new rotation.
 */
#include "devtools/toolkit/SceneViewCameraController.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace sawline::Peltwick {

namespace {

// The origin for a ray that misses the ground.
Vec3 GroundUnder(const Ray& ray)
{
    // A level ray never crosses the ground and gets -1, the same as a crossing behind its start.
    // From height 10 with a direction y of -0.5 the distance is 20.
    const float distance = ray.direction.y == 0 ? -1 : -ray.origin.y / ray.direction.y;
    return distance < 0 ? Vec3(0) : ray.At(distance);
}

} // namespace

void SceneViewCameraController::OnFrame()
{
    const Vec2 mouse = Input::MousePosition();
    // Clamping leaves a point inside the screen unchanged, so a difference means that the mouse is
    // outside.
    if (!isUpdating || mouse != glm::clamp(mouse, Vec2(0), Vec2(Screen::Size())))
        return;
    if (!targetCamera)
        targetCamera = Camera::Main();

    // The exchange hands out the previous position while it stores the new one, so it must run
    // once for a handled frame.
    const Vec2 movement = (mouse - std::exchange(lastMousePosition, mouse)) * Time::Delta();
    const bool isRightHeld = Input::IsMouseButtonHeld(MouseButton::Right);
    if (Input::WasKeyPressed("O"))
        ToggleProjection();
    Turn(movement * rotationSpeed);
    // The movement is negated so that the scene seems to be dragged along with the mouse.
    if (Input::IsMouseButtonHeld(MouseButton::Middle) || (isRightHeld && Input::IsKeyHeld("Left Shift")))
        Move(Vec3(-movement, 0) * panSpeed);
    Zoom(Input::WheelDelta() * zoomSpeed);
    if (isRightHeld)
        Fly();
}

void SceneViewCameraController::ToggleProjection()
{
    Camera& camera = *targetCamera;
    camera.isOrthographic = !camera.isOrthographic;
    // The size becomes what the angle of view spans at a distance equal to the camera's height: 60
    // degrees at height 10 give about 11.5. Switching back sets a fixed angle, whatever it was
    // before.
    if (camera.isOrthographic)
        camera.orthographicSize =
            2 * std::tan(camera.fieldOfView / 2 * degreesToRadians) * std::abs(camera.GetTransform().Position().y);
    else
        camera.fieldOfView = 60;
}

void SceneViewCameraController::Turn(Vec2 degrees)
{
    const bool isAltHeld = Input::IsKeyHeld("Left Alt");
    // The centre is taken at the press and kept for the drag; found anew in each frame, it would
    // wander as the camera turns.
    if (isAltHeld && Input::WasMouseButtonPressed(MouseButton::Left))
        rotationCenter = GroundUnder(targetCamera->ScreenPointToRay(Input::MousePosition()));

    Transform& transform = GetTransform();
    if (Input::IsMouseButtonHeld(MouseButton::Right)) {
        transform.SetEulerAngles(transform.EulerAngles() + Vec3(-degrees.y, degrees.x, 0));
    } else if (isAltHeld && Input::IsMouseButtonHeld(MouseButton::Left)) {
        // The right axis is read after the first orbit, so the second one tilts about the axis as
        // already turned.
        Orbit(Axis::up, degrees.x);
        Orbit(transform.Right(), -degrees.y);
    }
}

void SceneViewCameraController::Orbit(Vec3 axis, float degrees)
{
    const Quat turn = AngleAxis(degrees, axis);
    Transform& transform = GetTransform();
    // The offset and the rotation get the same turn, so the distance to the centre stays and the
    // centre keeps its place in view.
    transform.SetPosition(rotationCenter + turn * (transform.Position() - rotationCenter));
    transform.SetRotation(turn * transform.Rotation());
}

void SceneViewCameraController::Zoom(float amount)
{
    // Moving forward would not enlarge an orthographic picture, so its size shrinks instead, down
    // to 1: from 3 by 5 gives 1, not -2.
    if (targetCamera->isOrthographic)
        targetCamera->orthographicSize = std::max(targetCamera->orthographicSize - amount, 1.0f);
    else
        Move(Axis::forward * amount);
}

void SceneViewCameraController::Fly()
{
    const auto axis = [](const char* negative, const char* positive) {
        // Subtracting the two key states gives -1, 0 or 1, so opposite keys cancel out.
        return static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative));
    };
    Move(Vec3(axis("A", "D"), axis("Q", "E"), axis("S", "W")) * flySpeed * Time::Delta());
}

void SceneViewCameraController::Move(Vec3 local)
{
    GetTransform().SetPosition(GetTransform().Position() + GetTransform().Rotation() * local);
}

} // namespace sawline::Peltwick
