/*
 * Coroutines that run a callback after a wait or after another routine, with helpers to start and
 * stop them.
 */
#include "core/helpers/Delays.h"

#include "engine/scene/Component.h"

namespace sawline {

Routine AfterDelay(float delay, std::function<void()> callback)
{
    co_await Seconds(delay);
    if (callback)
        callback();
}

RoutineHandle CallWithDelay(Component& owner, float delay, std::function<void()> callback)
{
    return owner.StartRoutine(AfterDelay(delay, std::move(callback)));
}

Routine ContinueOnSuccess(Routine routine, std::function<void()> callback)
{
    co_await std::move(routine);
    if (callback)
        callback();
}

void ResetCoroutine(RoutineHandle& handle)
{
    // The handle is emptied before Stop runs, so whatever the stop sets off already finds it
    // empty.
    std::exchange(handle, {}).Stop();
}

} // namespace sawline
