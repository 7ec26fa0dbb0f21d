/*
 * Advances the application in fixed steps; a time in seconds is rounded to whole frames, so 0.5 s
 * gives 30.
 */
#include "support/Frames.h"

#include "engine/platform/Application.h"

namespace sawline::test {

void RunFrames(int count, double secondsEach)
{
    for (int i = 0; i < count; ++i)
        Application::Step(secondsEach);
}

void RunSeconds(double seconds)
{
    RunFrames(RoundToInt(seconds / frameTime));
}

} // namespace sawline::test
