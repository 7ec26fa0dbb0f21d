/*
 * Finds states by name and checks that a controller has a state to start in and that its
 * transitions lead to known states, which Animator::Play would otherwise only notice by throwing
 * when one is taken.
 */
#include "engine/effects/AnimatorController.h"

namespace sawline {

const AnimatorState* AnimatorController::Find(std::string_view stateName) const
{
    // Of states with the same name, the first is found.
    const auto state = std::ranges::find(states, stateName, &AnimatorState::name);
    return state == states.end() ? nullptr : &*state;
}

void AnimatorController::Validate() const
{
    const auto requireTargets = [this](std::string_view member, const std::vector<AnimatorTransition>& transitions) {
        for (const AnimatorTransition& transition : transitions)
            Require(Find(transition.to), member, "a transition leads to the unknown state \"" + transition.to + "\"");
    };
    Require(!states.empty(), "states", "there must be at least one");
    requireTargets("fromAnyState", fromAnyState);
    for (const AnimatorState& state : states)
        requireTargets("states", state.transitions);
}

} // namespace sawline
