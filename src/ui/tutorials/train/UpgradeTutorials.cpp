#include "ui/tutorials/train/UpgradeTutorials.h"

#include "ui/upgrades/UpgradeButton.h"

namespace sawline {

void UpgradeTutorial::Begin()
{
    for (const Ref<UpgradeButton>& locked : lockedButtons)
        locked->ForbidInteracton();
    button->AllowInteraction();
    hint.Show(*button);
    AnalyticsHandler::ReportTutorialComplete(type);

    // The button's link has subscribed earlier, so the purchase is made by then.
    button->OnInteraction.Subscribe(*this, [this] {
        button->ForbidInteracton();
        EndTutorial();
    });
}

void UpgradeTutorial::Finish()
{
    button->OnInteraction.Unsubscribe(*this);
    hint.Hide();
}

} // namespace sawline
