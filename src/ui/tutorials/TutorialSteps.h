#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/TypeName.h"
#include "ui/tutorials/TutorialsConfig.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// A new step of the onboarding, which is shown once per install. The wiring sets the step's fields and listeners. It
// wires each copy of the step the same way, so it holds only values and refs: what lies outside the step, such as its
// hints, is built once and shared with the copies.
template<std::derived_from<TutorialBase> Step, std::invocable<Step&> Wiring>
Step& AddTutorialStep(SceneObject& parent, const TutorialStepConfig& config, Wiring wiring)
{
    const Template<Step> build = [delay = config.delay, wiring](SceneObject& parent) -> Step& {
        Step& step = parent.AddChildWith<Step>(TypeName(typeid(Step)));
        step.TimeToStartTutorial = delay;
        step.DisableShowingInTheNextScene = true;
        wiring(step);
        return step;
    };
    Step& step = build(parent);
    step.prefab = build;
    return step;
}

// More wiring for a step that has been built, which its copies get too.
template<std::derived_from<TutorialBase> Step, std::invocable<Step&> Wiring>
void AddWiring(Step& step, Wiring wiring)
{
    wiring(step);
    step.prefab = [build = step.prefab, wiring](SceneObject& parent) -> TutorialBase& {
        auto& copy = dynamic_cast<Step&>(build(parent));
        wiring(copy);
        return copy;
    };
}

// The one component of its kind in the scene that is being built, where no singleton is registered yet.
template<class T>
T& FindTutorialTarget()
{
    return *Ref<T>(Scenes::FindFirst<T>(Search::All));
}

} // namespace sawline
