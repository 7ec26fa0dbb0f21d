#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Singleton.h"
#include "ui/panels/CanvasVisibilityController.h"

namespace sawline {

// Shows the HUD's inventory button exactly while the inventory is unlocked.
class InventoryButtonUnlockController : public SceneSingleton<InventoryButtonUnlockController> {
public:
    Ref<CanvasVisibilityController> canvasVisibilityController;
    Ref<CanvasGroup> inventoryButtonGroup;

    bool IsShowing() const { return canvasVisibilityController->IsEnabled; }

    void Unlock() const;
    void UpdateState() const;
    void SetActiveInventoryButton(bool isActive) const;

private:
    void OnFirstFrame() override;
};

} // namespace sawline
