#pragma once

#include "devtools/performance/FpsCounter.h"
#include "devtools/performance/Tester.h"

namespace sawline::PerformanceTest {

// Measures frame rates, beside what lies on the track and what the device goes through.
class FpsTester : public Tester {
public:
    explicit FpsTester(PerformanceTestConfig config);

    void OnStartLevelTest() override;

private:
    static constexpr float fpsUpdateInterval = 1;

    struct BatteryReading {
        static BatteryReading Now();

        float percent;
        float temperature;
    };

    void StartChunk() override;
    void UpdateBeforeTryTestNewChunk() override;
    ChunkTestResultInfo BuildChunkResultInfo() const override;
    std::string BuildTestResultHeader(bool wasInternetDuringTest) const override;

    FpsCounter fpsCounter{fpsUpdateInterval};
    int64_t cubesAmount = 0; // summed over the frames
    int maxCubesAmount = 0;
    const BatteryReading testStart = BatteryReading::Now();
    BatteryReading chunkStart = testStart;
};

} // namespace sawline::PerformanceTest
