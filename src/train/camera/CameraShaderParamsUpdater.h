#pragma once

#include "engine/scene/Component.h"

namespace sawline {

class Camera;

// Keeps its object on the ground under the camera, and tells the shaders where that is and which way it faces.
class CameraShaderParamsUpdater : public Component {
public:
    Ref<Camera> mainCamera;

private:
    void OnFrame() override;
};

} // namespace sawline
