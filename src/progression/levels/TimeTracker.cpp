/*
 * Adds 60 seconds to the saved total after each full wait, so an unfinished minute is lost.
 */
#include "progression/levels/TimeTracker.h"

namespace sawline {

Routine TimeTracker::CountMinutes()
{
    constexpr int timestep = 60;
    while (true) {
        co_await Seconds(timestep);
        TotalPlayTime.Set(TotalPlayTime.Get() + timestep);
    }
}

} // namespace sawline
