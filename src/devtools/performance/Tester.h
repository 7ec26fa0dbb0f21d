#pragma once

#include "devtools/performance/PerformanceTestConfig.h"
#include "devtools/performance/TestResults.h"

namespace sawline::PerformanceTest {

// What a driver sees of a test.
class ITester {
public:
    virtual ~ITester() = default;

    virtual const std::string& TableSavePath() const = 0;
    virtual void OnStartLevelTest() = 0;
    virtual void UpdateTest() = 0; // every frame
    virtual void Save() = 0;
    virtual std::string BuildTestResults() const = 0; // the chat message
};

// Splits a level's progress into chunks, and writes down what a subclass has measured in each.
class Tester : public ITester {
public:
    const std::string& TableSavePath() const override { return tableTestResultsBuilder.SavePath(); }
    void OnStartLevelTest() override;
    void UpdateTest() override;
    void Save() override { tableTestResultsBuilder.SaveTable(); }
    std::string BuildTestResults() const override;

protected:
    // What one chunk adds to the log and to the table.
    struct ChunkTestResultInfo {
        std::string lines;
        TableTestResultsBuilder::Cells cells;
    };

    Tester(PerformanceTestConfig config, const TableTestResultsBuilder::Cells& rowTitles);

    virtual void StartChunk() = 0;
    virtual void UpdateBeforeTryTestNewChunk() = 0;
    virtual ChunkTestResultInfo BuildChunkResultInfo() const = 0;
    virtual std::string BuildTestResultHeader(bool wasInternetDuringTest) const = 0;

    const PerformanceTestConfig config;

private:
    void OnChangingChunk(int newChunkNumber);

    TextTestResultsBuilder textTestResultsBuilder;
    TableTestResultsBuilder tableTestResultsBuilder;
    int lastTestedChunkNumber = 0;
    bool wasInternetDuringTest = false;
};

namespace TestersFactory {
std::unique_ptr<ITester> CreateTester(const PerformanceTestConfig& config);
}

} // namespace sawline::PerformanceTest
