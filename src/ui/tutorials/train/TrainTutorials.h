#pragma once

#include "ui/tutorials/Onboarding.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// Driving, selling, adding a wagon and merging, in that order.
std::vector<Ref<TutorialBase>> BuildBeginnerTutorials(SceneObject& parent, const OnboardingTargets& targets);

TutorialBase& BuildBuyTNTTutorial(SceneObject& parent, const OnboardingTargets& targets);
TutorialBase& BuildNitroTutorial(SceneObject& parent, const OnboardingTargets& targets);

} // namespace sawline
