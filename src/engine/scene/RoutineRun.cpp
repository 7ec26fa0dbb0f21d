/*
 * Keeps the list of started routines and resumes each when its wait is over. Step drives the
 * coroutine until it waits, WaitFor records the wait, and the two Resume functions look through
 * the list at their points in the frame. Stop only marks a run that is in the middle of a step,
 * and Step then releases it.
 */
#include "engine/scene/RoutineRun.h"

#include "engine/scene/Lifecycle.h"

#include <vector>

namespace sawline {

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

} // namespace

void RoutineRun::Start(Component& owner, Routine routine, Kind kind, RoutineHandle& handle)
{
    if (kind == Kind::Routine && !owner.Object().IsActiveInHierarchy())
        return;
    const auto run = std::make_shared<RoutineRun>(owner, std::move(routine), kind);
    handle = RoutineHandle(run);
    runs.push_back(run);
    owner.routines.push_back(run.get());
    run->Step();
}

void RoutineRun::ResumeDue()
{
    // A step may start routines and so grow the list, hence the index. The count is fixed
    // beforehand, as newcomers have already had their first step.
    for (size_t i = 0, count = runs.size(); i < count; ++i)
        runs[i]->StepIfDue();
}

void RoutineRun::ResumeAtEndOfFrame()
{
    for (size_t i = 0, count = runs.size(); i < count; ++i)
        if (!runs[i]->hasEnded && runs[i]->waiting == Waiting::EndOfFrame && !Lifecycle::IsHeld(runs[i]->owner))
            runs[i]->Step();
    // Ended runs leave the list only here, after the loop, so the indexes hold during both passes.
    std::erase_if(runs, [](const auto& run) { return run->hasEnded; });
}

// innermost is declared before outermost, so it copies the frame before the move empties the
// routine.
RoutineRun::RoutineRun(Component& owner, Routine routine, Kind kind)
    : owner(owner), kind(kind), innermost(routine.frame), outermost(std::move(routine))
{
    innermost.promise().run = this;
}

void RoutineRun::Stop()
{
    if (hasEnded)
        return;
    hasEnded = true;
    std::erase(owner.routines, this);
    // A coroutine cannot be destroyed while it is executing, so a routine that stops itself is
    // released by Step.
    if (!isStepping)
        Release();
}

void RoutineRun::WaitFor(Waiting what, double time)
{
    waiting = what;
    waitingSinceFrame = Time::FrameCount();
    dueTime = time;
}

bool RoutineRun::IsDue() const
{
    // A wait begun in frame 12 is first tested in frame 13, even if its time is already up.
    if (hasEnded || waitingSinceFrame == Time::FrameCount() || Lifecycle::IsHeld(owner))
        return false;
    switch (waiting) {
    case Waiting::Frame:
        return true;
    case Waiting::EndOfFrame:
        return false;
    case Waiting::Time:
        return Time::PreciseNow() >= dueTime;
    case Waiting::UnscaledTime:
        return Time::UnscaledNow() >= dueTime;
    case Waiting::Condition:
        return condition();
    }
    return false;
}

void RoutineRun::StepIfDue()
{
    try {
        if (IsDue() && !hasEnded)
            Step();
    } catch (...) {
        owner.LogCurrentException("a routine's condition");
        Stop();
    }
}

// Runs until the routine waits, going down into the routines that it awaits and up again as they end.
void RoutineRun::Step()
{
    isStepping = true;
    // If A awaits B, innermost turns to B and the loop resumes it; when B is done, innermost
    // returns to A, which goes on. A frame that is still innermost after its resume is waiting or
    // was the last.
    for (Routine::Frame frame; frame != innermost && !hasEnded;) {
        frame = innermost;
        frame.resume();
        if (frame.done() && frame.promise().caller)
            innermost = frame.promise().caller;
    }
    if (outermost.frame.done()) {
        // The outermost routine has no caller to rethrow to, so its exception is fetched here and
        // logged.
        owner.Guarded("a routine", [this] { outermost.await_resume(); });
        Stop();
    }
    isStepping = false;
    if (hasEnded)
        Release();
}

void RoutineRun::Release()
{
    condition = nullptr;
    // The move empties outermost before the frame's locals are destroyed.
    const Routine finished = std::move(outermost);
}

} // namespace sawline
