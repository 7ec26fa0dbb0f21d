#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/TypeName.h"
#include "ui/tutorials/TutorialsConfig.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// A new step of the onboarding, which is shown once per install.
template<std::derived_from<TutorialBase> Step>
Step& AddTutorialStep(SceneObject& parent, const TutorialStepConfig& config)
{
    Step& step = parent.AddChildWith<Step>(TypeName(typeid(Step)));
    step.TimeToStartTutorial = config.delay;
    step.DisableShowingInTheNextScene = true;
    return step;
}

// The one component of its kind in the scene that is being built, where no singleton is registered yet.
template<class T>
T& FindTutorialTarget()
{
    return *Ref<T>(Scenes::FindFirst<T>(Search::All));
}

} // namespace sawline
