#pragma once

#include "engine/math/OrderedMap.h"

#include <string>

namespace sawline::PerformanceTest {

// The log of a run, in the chat's HTML markup. It grows on disk, so a run that crashes leaves what it has measured.
class TextTestResultsBuilder {
public:
    static constexpr auto fileName = "test results.txt";

    // Deletes the log of the run before.
    TextTestResultsBuilder();

    void OnNewLevelTestStart();
    void SaveChunkResultInfo(float startPercent, float finishPercent, const std::string& lines);
    std::string BuildTestResult(const std::string& header) const;

    // For texts that come from outside.
    static std::string Escape(std::string_view text);
};

enum class TableRawType {
    None,
    Level,
    Chunk,
    MinFps,
    MaxFps,
    AverageFps,
    Temperature,
    UsedMemory,
    ChargingBattery,
    BatteryLevel,
    AverageTris,
};

// The table of a run: a block of rows for each level, with a cell for each chunk.
class TableTestResultsBuilder {
public:
    using Cells = OrderedMap<TableRawType, std::string>;

    // The titles are those of the tester's own rows. Deletes the table of the run before.
    TableTestResultsBuilder(const std::string& testName, const Cells& titles);

    // Relative to the data folder.
    const std::string& SavePath() const { return savePath; }

    void OnNewLevelTestStart();
    void SaveChunkResultInfo(float startPercent, float finishPercent, const Cells& cells);
    void SaveTable() const;

private:
    struct TableRawData {
        std::string Title;
        size_t Index = 0; // of its row in the current block
    };

    void Append(TableRawType raw, const std::string& cell);

    std::string savePath;
    OrderedMap<TableRawType, TableRawData> raws;
    std::vector<std::string> table;
};

} // namespace sawline::PerformanceTest
