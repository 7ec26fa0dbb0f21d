/*
 * Each update picks the first transition whose condition holds, switches to its target and then
 * updates whichever state is now active. States are held as plain pointers, so they must outlive
 * their use here.
 */
#include "core/states/StateMachine.h"

#include "core/scenes/PauseManager.h"

namespace sawline {

void StateMachine::AddState(State& state)
{
    if (states.try_emplace(typeid(state), &state).second)
        state.SetStateMachine(*this);
}

void StateMachine::AddTransition(const State& from, State& to, std::function<bool()> condition)
{
    transitions[typeid(from)].push_back({&to, std::move(condition)});
}

void StateMachine::AddAnyTransition(State& to, std::function<bool()> condition)
{
    anyStateTransitions.push_back({&to, std::move(condition)});
}

void StateMachine::EnterState(State& state)
{
    // An any-state condition that stays true picks its target again in each update; without this
    // check the target would exit and enter every time.
    if (&state == activeState)
        return;
    if (activeState)
        activeState->Exit();
    // Set before Enter, so that a state which switches onwards from its own Enter is the one that
    // gets exited.
    activeState = &state;
    state.Enter();
}

void StateMachine::Update()
{
    if (State* next = NextState())
        EnterState(*next);

    const bool isRunning = !isUpdateLinkedToPause || (PauseManager::Instance && !PauseManager::Instance->IsPaused);
    if (isRunning && activeState)
        activeState->Update();
}

State* StateMachine::FirstTriggered(const std::vector<Transition>& candidates)
{
    for (const Transition& transition : candidates)
        if (transition.Condition())
            return transition.To;
    return nullptr;
}

State* StateMachine::NextState()
{
    if (State* next = FirstTriggered(anyStateTransitions))
        return next;
    return activeState ? FirstTriggered(transitions[typeid(*activeState)]) : nullptr;
}

} // namespace sawline
