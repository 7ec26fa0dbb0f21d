/*
 * Copies the main camera's position onto the plane y = 0 each frame and publishes it to all
 * shaders, along with this object's own forward direction.
 */
#include "train/camera/CameraShaderParamsUpdater.h"

#include "engine/render/Camera.h"
#include "engine/render/Shader.h"

namespace sawline {

void CameraShaderParamsUpdater::OnFrame()
{
    static const ShaderProperty cameraGroundPositionPropertyId = "_CameraGroundPosition";
    static const ShaderProperty cameraGroundDirectionPropertyId = "_CameraGroundDirection";

    Transform& cameraGroundProjection = GetTransform();
    // Zeroes the height alone: a camera at (3, 20, -5) gives (3, 0, -5).
    cameraGroundProjection.SetPosition(mainCamera->GetTransform().Position() * Vec3(1, 0, 1));
    Shader::Globals().SetVector(cameraGroundPositionPropertyId, Vec4(cameraGroundProjection.Position(), 0));
    Shader::Globals().SetVector(cameraGroundDirectionPropertyId, Vec4(cameraGroundProjection.Forward(), 0));
}

} // namespace sawline
