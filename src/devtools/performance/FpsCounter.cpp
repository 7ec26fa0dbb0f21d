/*
 * Adds each frame to the running totals and to a current window, which updates the extremes once
 * it is long enough.
 */
#include "devtools/performance/FpsCounter.h"

#include <algorithm>
#include <utility>

namespace sawline::PerformanceTest {

void FpsCounter::CountFrame(float frameTime)
{
    MeasuringTime += frameTime;
    ++FramesAmount;
    fpsRangeMeasuringTime += frameTime;
    ++fpsRangeFramesAmount;
    if (fpsRangeMeasuringTime < fpsRangeUpdateInterval)
        return;

    // Divides by the time the window really took: 61 frames in 1.02 seconds make 59.8.
    const float fps =
        static_cast<float>(std::exchange(fpsRangeFramesAmount, 0)) / std::exchange(fpsRangeMeasuringTime, 0);
    MinFps = std::min(MinFps, fps);
    MaxFps = std::max(MaxFps, fps);
}

} // namespace sawline::PerformanceTest
