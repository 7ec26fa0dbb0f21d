/*
 * Hands the stickman's vertical place and zoom to the scene's materials and keeps the camera's
 * texture as large as the picture on screen.
 */
#include "items/stickman/Inventory3DScenePositionResolver.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "items/stickman/StickmanConfig.h"

namespace sawline {

void Inventory3DScenePositionResolver::Update3DObjectsViewPosition() const
{
    const Camera* mainCamera = Camera::Main();
    if (!mainCamera)
        return;

    const StickmanConfig& config = Config<StickmanConfig>();
    // An aspect midway between the two configured ones gives 0.5, and so a zoom midway between the
    // two stickmanW values.
    const float wideness = InverseLerp(config.screenRation.x, config.screenRation.y, mainCamera->Aspect());
    const Vec4 settings(0, GetNormalizedPositionY(), 0, Lerp(config.stickmanW.x, config.stickmanW.y, wideness));
    for (const auto& material : sceneObjectsMaterials)
        material->SetVector("_UISettings", settings);
    MatchPictureResolution();
}

float Inventory3DScenePositionResolver::GetNormalizedPositionY() const
{
    const Vec3 center = centerAnchor->Position();
    // A distance has no sign, so an anchor above the middle counts like one below it. The cap
    // holds the result at 1 for points beyond the edge.
    return std::min(glm::distance(center, stickmanAnchor->Position()) / glm::distance(center, upperAnchor->Position()),
                    1.0f);
}

void Inventory3DScenePositionResolver::MatchPictureResolution() const
{
    const Vec2Int pixels(glm::ceil(picture->GetRect().Size() * Canvas::ScaleFactor()));
    // Rounds up, so 300.2 becomes 301, and makes a new texture only when the size has changed.
    if (pixels == sceneCamera->PixelSize())
        return;
    sceneCamera->targetTexture = std::make_shared<Texture>(pixels.x, pixels.y);
    picture->ShowCameraTarget(sceneCamera->targetTexture);
}

} // namespace sawline
