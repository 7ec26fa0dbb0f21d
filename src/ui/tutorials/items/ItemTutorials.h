#pragma once

#include "ui/tutorials/Onboarding.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// The shop, its free chest, the inventory, the item and putting it on, in that order.
std::vector<Ref<TutorialBase>> BuildItemTutorials(SceneObject& parent, const OnboardingTargets& targets);

} // namespace sawline
