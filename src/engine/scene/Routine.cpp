/*
 * Turns each co_await of a routine into a note on its RoutineRun of what it waits for, and leaves
 * the resuming to that run. A nested routine joins the run of its caller, so the whole chain has
 * one wait at a time. Handles and slots refer to a run weakly and never keep it alive.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineRun.h"
#include "engine/scene/Time.h"

namespace sawline {

using Wait = Routine::promise_type::Wait;
using Waiting = RoutineRun::Waiting;

bool RoutineHandle::IsRunning() const
{
    const auto running = run.lock();
    // An ended run can stay listed until the end of the frame, so a successful lock alone proves
    // nothing.
    return running && !running->hasEnded;
}

void RoutineHandle::Stop()
{
    if (const auto running = run.lock())
        running->Stop();
}

void Routine::await_suspend(Frame caller)
{
    promise_type& promise = frame.promise();
    promise.caller = caller;
    promise.run = caller.promise().run;
    // Control returns to RoutineRun::Step, which sees the new innermost frame and resumes it at
    // once.
    promise.run->innermost = frame;
}

void Routine::await_resume() const
{
    // Rethrows inside the awaiting routine, so a failure climbs the chain until one catches it.
    if (frame.promise().exception)
        std::rethrow_exception(frame.promise().exception);
}

Wait Routine::promise_type::await_transform(NextFrame)
{
    run->WaitFor(Waiting::Frame);
    return {};
}

Wait Routine::promise_type::await_transform(EndOfFrame)
{
    run->WaitFor(Waiting::EndOfFrame);
    return {};
}

Wait Routine::promise_type::await_transform(Seconds wait)
{
    run->WaitFor(Waiting::Time, Time::PreciseNow() + wait.duration);
    return {};
}

Wait Routine::promise_type::await_transform(UnscaledSeconds wait)
{
    run->WaitFor(Waiting::UnscaledTime, Time::UnscaledNow() + wait.duration);
    return {};
}

Wait Routine::promise_type::await_transform(Until wait)
{
    // A routine that has stopped itself must suspend here even if the condition holds, or it would
    // run on.
    if (!run->hasEnded && wait.condition())
        return {.isOver = true};
    run->condition = std::move(wait.condition);
    run->WaitFor(Waiting::Condition);
    return {};
}

Wait Routine::promise_type::await_transform(const RoutineHandle& other)
{
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void RoutineSlot::Restart(Component& owner, Routine routine)
{
    Stop();
    // The slot's own handle is passed, so it is set before the first step.
    RoutineRun::Start(owner, std::move(routine), RoutineRun::Kind::Routine, handle);
}

void RoutineSlot::RestartTask(Component& owner, Routine routine)
{
    Stop();
    RoutineRun::Start(owner, std::move(routine), RoutineRun::Kind::Task, handle);
}

} // namespace sawline
