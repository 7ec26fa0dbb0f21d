/*
 * Switches on the controller's handling of the upgrade buttons in the first frame, or, while the
 * merge tutorial is still pending, leaves that to the tutorial's finish event.
 */
#include "train/upgrades/UpgradesUnlocker.h"

#include "train/upgrades/UpgradesController.h"
#include "ui/tutorials/sequence/TutorialProvider.h"
#include "ui/tutorials/train/UpgradeTutorials.h"

namespace sawline {

void UpgradesUnlocker::OnFirstFrame()
{
    UpgradesController& upgrades = *UpgradesController::Instance;
    if (auto* tutorial = TutorialProvider::FindPending<MergeWagonsTutorial>())
        tutorial->OnFinishEvent.Subscribe(upgrades, &UpgradesController::EnableUpgradeButtonsOverriding);
    else
        upgrades.EnableUpgradeButtonsOverriding();
}

} // namespace sawline
