#pragma once

#include "engine/scene/Routine.h"

namespace sawline {

// Waits `delay` seconds of game time and then calls the callback, which may be empty.
Routine AfterDelay(float delay, std::function<void()> callback);

// Starts that as a routine of the owner: deactivating or destroying the owner first means no call.
RoutineHandle CallWithDelay(Component& owner, float delay, std::function<void()> callback);

// The routine, and then the callback, unless the routine is stopped or fails.
Routine ContinueOnSuccess(Routine routine, std::function<void()> callback);

// Stops the routine, if there is one, and forgets it. One that is restarted often belongs in a RoutineSlot.
void ResetCoroutine(RoutineHandle& handle);

} // namespace sawline
