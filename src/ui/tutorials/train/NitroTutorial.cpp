/*
 * Waits until nitro is unlocked and there is fuel, points at the nitro button, and ends the step
 * when nitro runs.
 */
#include "ui/tutorials/train/NitroTutorial.h"

#include "persistence/wallet/Inventory.h"
#include "progression/features/FeaturesUnlocker.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "ui/hud/ActionButton.h"
#include "ui/nitro/NitroButton.h"

namespace sawline {

Routine NitroTutorial::Teach()
{
    co_await Until([] {
        return FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::Nitro) && Inventory::Shared().nitroFuel.Value() > 0;
    });
    hint.Show(*nitroButton->button);

    // Ends on the effect rather than on the press, so a press that starts no nitro leaves the hint
    // up.
    co_await Until([this] { return nitroButton->IsNitroActive(); });
    AnalyticsHandler::ReportTutorialComplete(AnalyticsHandler::TutorialType::Nitro);
    EndTutorial();
}

} // namespace sawline
