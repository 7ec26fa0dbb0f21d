#include "train/upgrades/UpgradesUnlocker.h"

#include "train/upgrades/UpgradesController.h"

namespace sawline {

void UpgradesUnlocker::OnFirstFrame()
{
    UpgradesController::Instance->EnableUpgradeButtonsOverriding();
}

} // namespace sawline
