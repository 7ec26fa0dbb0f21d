#pragma once

namespace sawline {

class StateMachine;

// One mode of a `StateMachine`.
class State {
public:
    virtual ~State() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void Update() = 0;

    // The machine never calls these: its owner does, on its first frame and when it is destroyed.
    virtual void OnStart() {}
    virtual void OnDestroy() {}

    void SetStateMachine(StateMachine& machine) { stateMachine = &machine; }

protected:
    StateMachine* stateMachine = nullptr;
};

} // namespace sawline
