#pragma once

#include "core/states/State.h"

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace sawline {

// Switches between states by guarded transitions. States are known by their exact type, and belong to the machine's
// owner, who also calls `Update` once a frame.
class StateMachine {
public:
    // A machine that is linked to pause still changes state while the game is paused, but updates no state.
    explicit StateMachine(bool isUpdateLinkedToPause) : isUpdateLinkedToPause(isUpdateLinkedToPause) {}
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    // The first state of a type wins.
    void AddState(State& state);
    template<typename... States>
    void AddStates(States&... added)
    {
        (AddState(added), ...);
    }

    // Transitions from any state are tried first; otherwise the one added first wins.
    void AddTransition(const State& from, State& to, std::function<bool()> condition);
    void AddAnyTransition(State& to, std::function<bool()> condition);

    // Exits the active state and enters the given one, unless it is active already.
    void EnterState(State& state);
    template<typename TState>
    void EnterState()
    {
        EnterState(GetState<TState>());
    }

    // Throws when no state of that type was added.
    template<typename TState>
    TState& GetState() const
    {
        return static_cast<TState&>(*states.at(typeid(TState)));
    }

    template<typename TState>
    bool IsStateActive() const
    {
        return activeState && typeid(*activeState) == typeid(TState);
    }

    // Takes at most one transition, then updates the active state.
    void Update();

private:
    struct Transition {
        State* To;
        std::function<bool()> Condition;
    };

    static State* FirstTriggered(const std::vector<Transition>& candidates);
    State* NextState();

    bool isUpdateLinkedToPause;
    std::unordered_map<std::type_index, State*> states;
    std::unordered_map<std::type_index, std::vector<Transition>> transitions;
    std::vector<Transition> anyStateTransitions;
    State* activeState = nullptr;
};

} // namespace sawline
