/*
 * Each frame takes one of three paths: a held zone drags the stickman, leftover speed lets him
 * spin on, and otherwise he eases back to his resting rotation.
 */
#include "items/stickman/StickmanRotationController.h"

#include "engine/platform/Input.h"
#include "items/stickman/StickmanConfig.h"

namespace sawline {

namespace {

constexpr float restingSpeed = 0.01f;

} // namespace

void StickmanRotationController::ResetCurrentSpeedForced()
{
    currentRotationSpeed = 0;
    stickmanTransform->SetRotation(targetRotation);
}

void StickmanRotationController::OnFrame()
{
    if (!stickmanTransform->Object().IsActiveInHierarchy())
        return;
    if (StickmanRotationZone::Instance->isHeld)
        return Drag();

    // Forgets the finger's last place, or the next press would turn him by the whole way between
    // the two touches.
    lastInputPosition.reset();
    const StickmanConfig& config = Config<StickmanConfig>();
    if (std::abs(currentRotationSpeed) > restingSpeed) {
        // With a damping of 5 and a frame of 1/60 s, a twelfth of the speed is lost per frame.
        currentRotationSpeed = Lerp(currentRotationSpeed, 0.0f, Time::Delta() * config.damping);
        Turn();
    } else {
        stickmanTransform->SetRotation(
            Slerp(stickmanTransform->Rotation(), targetRotation, Time::Delta() * config.returnSpeed));
    }
}

void StickmanRotationController::Drag()
{
    const StickmanConfig& config = Config<StickmanConfig>();
    const Vec2 position = Input::MousePosition();
    const float way = position.x - lastInputPosition.value_or(position).x;
    lastInputPosition = position;
    // At 0.2 degrees per pixel, 30 pixels to the right give -6, while 80 would give -16 and are
    // held at -10.
    currentRotationSpeed = Clamp(config.rotationSpeed * -way, -config.maxSpeed, config.maxSpeed);
    Turn();
}

void StickmanRotationController::Turn() const
{
    stickmanTransform->Rotate(Axis::up, currentRotationSpeed);
}

} // namespace sawline
