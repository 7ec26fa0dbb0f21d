#include "core/decor/SimpleRotation.h"

namespace sawline {

void SimpleRotation::OnFrame()
{
    // Wrapped, or the steps would drown in the angle's size after a few hours.
    rotation = glm::mod(rotation + rotationSpeed * Time::Delta(), 360.0f);
    GetTransform().SetLocalEulerAngles(rotation);
}

} // namespace sawline
