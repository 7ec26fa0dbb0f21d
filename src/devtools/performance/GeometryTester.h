/*
 * Keeps a sum of triangles and a count of samples, which StartChunk sets back to 0 so that chunks
 * don't mix.
 */
#pragma once

#include "devtools/performance/Tester.h"

namespace sawline::PerformanceTest {

// Measures how many triangles the renderer draws.
class GeometryTester : public Tester {
public:
    explicit GeometryTester(PerformanceTestConfig config);

private:
    void StartChunk() override { chunkTrisAmount = chunkTrisRecordsAmount = 0; }
    void UpdateBeforeTryTestNewChunk() override;
    ChunkTestResultInfo BuildChunkResultInfo() const override;
    std::string BuildTestResultHeader(bool wasInternetDuringTest) const override;

    // At a million triangles a frame, 32 bits would overflow after about 2,147 frames.
    int64_t chunkTrisAmount = 0;
    int64_t chunkTrisRecordsAmount = 0;
};

} // namespace sawline::PerformanceTest
