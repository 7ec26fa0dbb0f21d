#pragma once

#include "engine/scene/Scenes.h"
#include "engine/scene/TypeName.h"
#include "ui/tutorials/TutorialsConfig.h"
#include "ui/tutorials/sequence/TutorialBase.h"

namespace sawline {

// Gives a copy of a step the values of the members that its class and its bases describe: its settings, targets and
// hints. The copy shares them with the step, as a copy of any object in the scene shares what lies outside it.
template<std::derived_from<TutorialBase> Step>
void TakeOverDescribedMembers(const Step& original, Step& copy)
{
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<Step, mod_public | mod_inherited>>(
        [&](auto member) { copy.*member.pointer = original.*member.pointer; });
}

// A new step of the onboarding, which is shown once per install. Its template builds a copy that takes over the step's
// described members, as they stand when the copy is made, so a step class without a describe line does not compile
// here. Listeners that the step is built with reach its copies through AddWiring.
template<std::derived_from<TutorialBase> Step>
Step& AddTutorialStep(SceneObject& parent, const TutorialStepConfig& config)
{
    Step& step = parent.AddChildWith<Step>(TypeName(typeid(Step)));
    step.TimeToStartTutorial = config.delay;
    step.DisableShowingInTheNextScene = true;
    step.prefab = [original = Ref(step)](SceneObject& under) -> TutorialBase& {
        auto& copy = under.AddChildWith<Step>(TypeName(typeid(Step)));
        TakeOverDescribedMembers(*original, copy);
        return copy;
    };
    return step;
}

// More wiring for a step that has been built, which its copies get too.
template<std::derived_from<TutorialBase> Step, std::invocable<Step&> Wiring>
void AddWiring(Step& step, Wiring wiring)
{
    wiring(step);
    step.prefab = [build = step.prefab, wiring](SceneObject& under) -> TutorialBase& {
        auto& copy = dynamic_cast<Step&>(build(under));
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
