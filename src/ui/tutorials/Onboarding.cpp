/*
 * Assembles the list of tutorials: beginner steps first, item steps after them, then TNT and
 * nitro. The steps are built under one object, which also carries the injector for those whose
 * level is not reached yet.
 */
#include "ui/tutorials/Onboarding.h"

#include "ui/hud/UnlockableFeatureVisualController.h"
#include "ui/tutorials/items/ItemTutorials.h"
#include "ui/tutorials/sequence/TutorialProvider.h"
#include "ui/tutorials/sequence/TutorialsInjector.h"
#include "ui/tutorials/train/TrainTutorials.h"

namespace sawline {

void BuildOnboarding(SceneObject& root, int buildIndex, const OnboardingTargets& targets)
{
    auto& provider = root.AddChildWith<TutorialProvider>("Tutorials");
    SceneObject& steps = provider.Object();
    provider.Tutorials = BuildBeginnerTutorials(steps, targets);
    std::ranges::copy(BuildItemTutorials(steps, targets), std::back_inserter(provider.Tutorials));

    // On a later round of the levels no step is too early.
    auto& injector = steps.Add<TutorialsInjector>();
    injector.provider = provider;
    // The step is built in either case; the level decides only which list gets it. With a first
    // level of 3, build index 3 or 5 adds it to the provider, and 2 to the injector.
    const auto addFromLevel = [&](int firstLevel, TutorialBase& step) {
        (buildIndex >= firstLevel ? provider.Tutorials : injector.tutorials).emplace_back(step);
    };
    addFromLevel(Config<FeatureLockConfig>().tntUnlockLevel, BuildBuyTNTTutorial(steps, targets));
    addFromLevel(Config<FeatureLockConfig>().nitroUnlockLevel, BuildNitroTutorial(steps, targets));

    // Nothing but its tutorial opens TNT.
    if (!TutorialProvider::AreTutorialsOn())
        FeaturesUnlocker::UnLock(UnLockableFeatureType::TNT);
}

} // namespace sawline
