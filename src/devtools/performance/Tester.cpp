/*
 * Takes a sample each frame and makes a record whenever progress enters a new chunk.
 * OnStartLevelTest must come before a level's first UpdateTest, since it opens the sections that
 * the records go to. The subclass supplies the measuring and the texts.
 */
#include "devtools/performance/Tester.h"

#include "devtools/performance/Bot.h"
#include "devtools/performance/FpsTester.h"
#include "devtools/performance/GeometryTester.h"
#include "progression/levels/ProgressTracker.h"

namespace sawline::PerformanceTest {

// The parameter has been moved from, so the name is read from the member, which is declared before
// the builder and so is ready.
Tester::Tester(PerformanceTestConfig config, const TableTestResultsBuilder::Cells& rowTitles)
    : config(std::move(config)), tableTestResultsBuilder(this->config.TestName, rowTitles)
{
}

void Tester::OnStartLevelTest()
{
    lastTestedChunkNumber = 0;
    textTestResultsBuilder.OnNewLevelTestStart();
    tableTestResultsBuilder.OnNewLevelTestStart();
    StartChunk();
}

void Tester::UpdateTest()
{
    wasInternetDuringTest |= Bot::HasInternet();
    // The frame that crosses a border still counts for the chunk it ends.
    UpdateBeforeTryTestNewChunk();
    // With an interval of 25, a progress of 0.6 gives 0.6 / 0.25 = 2.4, so chunk 2. A jump from
    // chunk 0 to 2 makes one record, from 0% to 50%.
    const int chunk = FloorToInt(ProgressTracker::Instance->LocalProgress() / config.MeasurementInterval());
    if (chunk > lastTestedChunkNumber)
        OnChangingChunk(chunk);
}

std::string Tester::BuildTestResults() const
{
    return textTestResultsBuilder.BuildTestResult(BuildTestResultHeader(wasInternetDuringTest));
}

void Tester::OnChangingChunk(int newChunkNumber)
{
    const float start = config.RecordsIntervalInLevelPercent * static_cast<float>(lastTestedChunkNumber);
    const float finish = config.RecordsIntervalInLevelPercent * static_cast<float>(newChunkNumber);
    // The results must be read before StartChunk clears the measurements.
    const ChunkTestResultInfo result = BuildChunkResultInfo();
    textTestResultsBuilder.SaveChunkResultInfo(start, finish, result.lines);
    tableTestResultsBuilder.SaveChunkResultInfo(start, finish, result.cells);
    lastTestedChunkNumber = newChunkNumber;
    StartChunk();
}

std::unique_ptr<ITester> TestersFactory::CreateTester(const PerformanceTestConfig& config)
{
    switch (config.TestType) {
    case TestType::Fps:
        return std::make_unique<FpsTester>(config);
    case TestType::Geometry:
        return std::make_unique<GeometryTester>(config);
    }
    throw std::logic_error("There is no tester for " + ToText(config.TestType));
}

} // namespace sawline::PerformanceTest
