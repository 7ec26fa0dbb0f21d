/*
 * Adds up the renderer's triangle count frame by frame and reports the rounded mean for each
 * chunk.
 */
#include "devtools/performance/GeometryTester.h"

#include "core/text/NumberTexts.h"
#include "engine/render/Renderer.h"

namespace sawline::PerformanceTest {

GeometryTester::GeometryTester(PerformanceTestConfig config)
    : Tester(std::move(config), {{TableRawType::AverageTris, "Average tris amount"}})
{
}

void GeometryTester::UpdateBeforeTryTestNewChunk()
{
    chunkTrisAmount += Renderer::Stats().triangles;
    ++chunkTrisRecordsAmount;
}

Tester::ChunkTestResultInfo GeometryTester::BuildChunkResultInfo() const
{
    // Dividing as doubles keeps the fraction for the rounding: 5 triangles over 3 frames make 2,
    // where integers would give 1. UpdateTest takes a sample before it closes a chunk, so the
    // divisor is at least 1.
    const int averageTrisAmount =
        RoundToInt(static_cast<double>(chunkTrisAmount) / static_cast<double>(chunkTrisRecordsAmount));
    const std::string average = Helpers::GetFloatWithPostfix(static_cast<float>(averageTrisAmount));
    return {"Average tris amount: " + average + "\n", {{TableRawType::AverageTris, average}}};
}

std::string GeometryTester::BuildTestResultHeader(bool /*wasInternetDuringTest*/) const
{
    return "<b>Test name:</b> " + TextTestResultsBuilder::Escape(config.TestName) + "\n";
}

} // namespace sawline::PerformanceTest
