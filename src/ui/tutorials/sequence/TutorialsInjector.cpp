/*
 * Adds its steps at the end of the provider's list if either loop count is above 1; this must
 * happen before the provider links its steps.
 */
#include "ui/tutorials/sequence/TutorialsInjector.h"

#include "progression/levels/LevelTracker.h"
#include "ui/tutorials/sequence/TutorialProvider.h"

namespace sawline {

void TutorialsInjector::OnCreate()
{
    if (LevelTracker::ActiveLoop() > 1 || LevelTracker::ActiveLoopBeforeMigration() > 1)
        std::ranges::copy(tutorials, std::back_inserter(provider->Tutorials));
}

} // namespace sawline
