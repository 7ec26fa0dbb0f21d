/*
 * Tries the attribute whenever the controller reports an upgrade, and on success tells the same
 * controller to make that type free.
 */
#include "progression/abilities/FreeUpgradeAttributeHandler.h"

#include "train/upgrades/UpgradesController.h"

namespace sawline {

void FreeUpgradeAttributeHandler::OnFirstFrame()
{
    upgradesController->OnUpgraded.Subscribe(*this, &FreeUpgradeAttributeHandler::OnUpgrade);
}

void FreeUpgradeAttributeHandler::OnUpgrade(UpgradeType type) const
{
    if (TryActivateAttribute())
        upgradesController->MakeFree(type);
}

} // namespace sawline
