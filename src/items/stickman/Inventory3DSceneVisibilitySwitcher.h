#pragma once

#include "engine/scene/Singleton.h"

namespace sawline {

// Switches the stickman's scene and its camera, so that they cost nothing while the inventory is closed.
class Inventory3DSceneVisibilitySwitcher : public SceneSingleton<Inventory3DSceneVisibilitySwitcher> {
public:
    Ref<SceneObject> inventorySceneContent;

    void SetVisibilityState(bool isVisible) const { inventorySceneContent->SetActive(isVisible); }
};

} // namespace sawline
