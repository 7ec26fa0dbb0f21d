/*
 * Decides whether a step is taught or skipped, and ends it through the provider either way.
 */
#include "ui/tutorials/items/InventoryTutorialBase.h"

namespace sawline {

void InventoryTutorialBase::Begin()
{
    if (IsAlreadyLearnt()) {
        // Set before the end, because the provider reads it while ending the step and then stores
        // the key.
        DisableShowingInTheNextScene = true;
        EndTutorial();
    } else {
        StartRoutine(Teach());
    }
}

void InventoryTutorialBase::Complete(AnalyticsHandler::TutorialType type) const
{
    AnalyticsHandler::ReportTutorialComplete(type);
    EndTutorial();
}

} // namespace sawline
