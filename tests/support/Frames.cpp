#include "support/Frames.h"

#include "engine/platform/Input.h"

namespace sawline::test {

void RunFrames(int count, double secondsEach)
{
    for (int i = 0; i < count; ++i) {
        Time::BeginFrame(secondsEach);
        Input::BeginFrame();
        Scenes::Step();
    }
}

void RunSeconds(double seconds)
{
    RunFrames(RoundToInt(seconds / frameTime));
}

} // namespace sawline::test
