#pragma once

#include "engine/canvas/UIImage.h"
#include "engine/render/MeshRenderer.h"

namespace sawline {

class Camera;

// Fits the stickman's scene into its picture on the inventory screen, whatever the screen's size and shape.
class Inventory3DScenePositionResolver : public Component {
public:
    Ref<Camera> sceneCamera;
    Ref<UIImage> picture;
    MaterialList sceneObjectsMaterials;

    // Points of the picture: its middle, its top, and where the stickman's feet belong.
    Ref<Transform> centerAnchor;
    Ref<Transform> upperAnchor;
    Ref<Transform> stickmanAnchor;

    void Update3DObjectsViewPosition() const;
    // How far below the middle the feet are, with 1 at the picture's edge.
    float GetNormalizedPositionY() const;

private:
    void MatchPictureResolution() const;
};

} // namespace sawline
