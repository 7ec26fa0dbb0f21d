/*
 * Follows the unlock state of the inventory feature: it is read once on the first frame and again
 * at each change of that feature, and the button's canvas, opacity and touch are switched
 * together.
 */
#include "items/inventory/InventoryButtonUnlockController.h"

#include "progression/features/FeaturesUnlocker.h"

namespace sawline {

void InventoryButtonUnlockController::Unlock() const
{
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);
}

void InventoryButtonUnlockController::UpdateState() const
{
    SetActiveInventoryButton(FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::Inventory));
}

void InventoryButtonUnlockController::SetActiveInventoryButton(bool isActive) const
{
    isActive ? canvasVisibilityController->Enable() : canvasVisibilityController->Disable();
    inventoryButtonGroup->alpha = isActive ? 1 : 0;
    // Zero alpha only hides the button; taps have to be turned off as well.
    inventoryButtonGroup->SetTouchable(isActive);
}

void InventoryButtonUnlockController::OnFirstFrame()
{
    UpdateState();
    FeaturesUnlocker::OnFeatureStateChange.Subscribe(*this, [this](UnLockableFeatureType feature) {
        if (feature == UnLockableFeatureType::Inventory)
            UpdateState();
    });
}

} // namespace sawline
