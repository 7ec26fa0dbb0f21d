/*
 * Turns the object against the main camera's view direction each frame and then applies the fixed
 * angles; without a main camera the last rotation stays.
 */
#include "core/decor/RotatorToCamera.h"

#include "engine/render/Camera.h"

namespace sawline {

void RotatorToCamera::OnFrame()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return;

    Vec3 angles = ToEuler(LookRotation(-camera->GetTransform().Forward()));
    for (int axis = 0; axis < 3; ++axis)
        if (overridenRotation[axis] != 0)
            angles[axis] = overridenRotation[axis];
    GetTransform().SetEulerAngles(angles);
}

} // namespace sawline
