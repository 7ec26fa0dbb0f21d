#pragma once

#include "engine/scene/Routine.h"

#include <cstdint>

namespace sawline {

// The engine's record of one started routine: where it stands and what it waits for.
struct RoutineRun {
    // A routine ends when its owner is deactivated; a task goes on until the owner is destroyed.
    enum class Kind { Routine, Task };
    enum class Waiting { Frame, EndOfFrame, Time, UnscaledTime, Condition };

    // Sets the handle, then runs the first step.
    static void Start(Component& owner, Routine routine, Kind kind, RoutineHandle& handle);

    // The two places in a frame where routines go on, in the order in which they were started.
    static void ResumeDue();
    static void ResumeAtEndOfFrame();

    RoutineRun(Component& owner, Routine routine, Kind kind);

    void Stop();
    void WaitFor(Waiting what, double time = 0);

    Component& owner;
    const Kind kind;
    bool hasEnded = false;
    Routine::Frame innermost;
    std::function<bool()> condition;

private:
    bool IsDue() const;
    void StepIfDue();
    void Step();
    void Release();

    Routine outermost;
    Waiting waiting = Waiting::Frame;
    int64_t waitingSinceFrame = 0;
    double dueTime = 0;
    bool isStepping = false;
};

} // namespace sawline
