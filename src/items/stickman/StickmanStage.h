#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Material.h"

namespace sawline {

class Inventory3DScenePositionResolver;

// The small 3D scene on the inventory screen. The stickman stands at its origin, 2 high, and is seen along +z.
struct StickmanStage {
    SceneObject& root;
    std::shared_ptr<Material> material; // for whatever stands beside him: it places things in the picture
    Inventory3DScenePositionResolver& positionResolver;
};

// The scene goes under the first parent and its picture at that place of the screen. After the EquipmentController.
StickmanStage BuildStickmanStage(SceneObject& parent, Parent screen, const Place& place);

} // namespace sawline
