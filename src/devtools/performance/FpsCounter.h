#pragma once

#include <limits>

namespace sawline::PerformanceTest {

// The average frame rate, and the lowest and highest among windows of a fixed length.
class FpsCounter {
public:
    explicit FpsCounter(float fpsRangeUpdateInterval) : fpsRangeUpdateInterval(fpsRangeUpdateInterval) {}

    void CountFrame(float frameTime);
    void Reset() { *this = FpsCounter(fpsRangeUpdateInterval); }
    float AverageFps() const { return static_cast<float>(FramesAmount) / MeasuringTime; }

    float MeasuringTime = 0;
    int FramesAmount = 0;
    float MinFps = std::numeric_limits<float>::max();
    float MaxFps = std::numeric_limits<float>::lowest();

private:
    float fpsRangeUpdateInterval;
    float fpsRangeMeasuringTime = 0;
    int fpsRangeFramesAmount = 0;
};

} // namespace sawline::PerformanceTest
