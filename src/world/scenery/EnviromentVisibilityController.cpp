/*
 * Switches the listed objects, the train and the collectables' renderer together. A scene may do
 * without the train's controller, but the renderer must exist.
 */
#include "world/scenery/EnviromentVisibilityController.h"

#include "world/visuals/CollectablesRenderer.h"

namespace sawline {

void EnviromentVisibilityController::SetEnviromentState(bool isActive)
{
    for (const Ref<SceneObject>& content : enviromentContent)
        content->SetActive(isActive);
    if (TrainVisibilityController::Instance)
        TrainVisibilityController::Instance->SetEnviromentState(isActive);
    CollectablesRenderer::Instance->SetEnabled(isActive);
}

} // namespace sawline
