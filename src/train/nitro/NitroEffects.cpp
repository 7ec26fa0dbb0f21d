/*
 * Animates a transform around the pose saved at creation, using the clock for the bob and the tilt
 * and a running sum for the turn.
 */
#include "train/nitro/NitroEffects.h"

#include "engine/scene/Time.h"

namespace sawline {

void NitroEffects::OnCreate()
{
    defaultPosition = GetTransform().LocalPosition();
    defaultRotation = GetTransform().LocalEulerAngles();
}

void NitroEffects::OnFrame()
{
    const float now = Time::Now();
    // The cosine runs from -1 to 1, so a height of 0.2 makes a path 0.4 long.
    GetTransform().SetLocalPosition(defaultPosition + Axis::up * std::cos(now * motion.positionSpeed) * motion.height);

    // Shifted to run from 0 to 1: the tilt goes from none to the full angles and back, without
    // leaning the opposite way.
    const Vec2 tilt = motion.planarRotation * (std::cos(now * motion.planarRotationSpeed) * 0.5f + 0.5f);
    activeVerticalRotation += motion.verticalRotationSpeed * Time::Delta();
    GetTransform().SetLocalEulerAngles(defaultRotation + Vec3(tilt.x, activeVerticalRotation, tilt.y));
}

} // namespace sawline
