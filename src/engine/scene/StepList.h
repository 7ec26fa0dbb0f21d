#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// The components that take part in one step of the frame, in the order in which they run.
class StepList {
public:
    enum class Step { FirstFrame, Frame, LateFrame };

    explicit StepList(Step step);

    // The component joins at the next run, and drops out by itself when it stops running.
    void Add(Component& component);
    bool HasNewcomers() const { return !newcomers.empty(); }

    void Run();

    // To be called before components are freed.
    void DropGone();

private:
    void AdmitNewcomers();
    void Call(Component& component) const;

    Step step;
    Component::StepState Component::* state;
    std::vector<Component*> members;
    std::vector<Component*> newcomers;
};

} // namespace sawline
