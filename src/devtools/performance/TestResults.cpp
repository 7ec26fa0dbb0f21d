/*
 * Writes a run's results in two forms: a marked-up log, appended to its file at once, and a
 * comma-separated table, kept in memory until SaveTable writes it whole. Both need
 * OnNewLevelTestStart before a level's chunks; for the table it sets the rows that later cells go
 * to.
 */
#include "devtools/performance/TestResults.h"

#include "engine/math/Format.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

namespace sawline::PerformanceTest {

TextTestResultsBuilder::TextTestResultsBuilder()
{
    Platform::Files().DeleteFile(fileName);
}

void TextTestResultsBuilder::OnNewLevelTestStart()
{
    Platform::Files().Append(fileName, "\n\n<b><u>" + Escape(Scenes::ActiveName()) + ":</u></b>\n");
}

void TextTestResultsBuilder::SaveChunkResultInfo(float startPercent, float finishPercent, const std::string& lines)
{
    Platform::Files().Append(
        fileName, fmt::format("\n<i>{0}% to {1}%:</i>\n{2}", ToText(startPercent), ToText(finishPercent), lines));
}

std::string TextTestResultsBuilder::BuildTestResult(const std::string& header) const
{
    const FileSystem& files = Platform::Files();
    return header + (files.FileExists(fileName) ? files.Read(fileName) : "") + "\n";
}

std::string TextTestResultsBuilder::Escape(std::string_view text)
{
    std::string escaped;
    // Goes over the source once, so the ampersands it puts in are not escaped again.
    for (const char letter : text)
        escaped += letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : letter == '&' ? "&amp;" : std::string(1, letter);
    return escaped;
}

TableTestResultsBuilder::TableTestResultsBuilder(const std::string& testName, const Cells& titles)
    : savePath(Platform::ThisDevice().Facts().model + "_" + testName + ".csv"),
      raws{{TableRawType::None, {""}}, {TableRawType::Level, {"Level"}}, {TableRawType::Chunk, {"Chunk"}}}
{
    // As unsigned, the bytes of letters beyond ASCII lie above the space and stay; signed, they
    // could be negative and be replaced.
    const auto isUnsafe = [](unsigned char letter) {
        return letter == '/' || letter == '\\' || letter == '"' || letter < ' ';
    };
    // The name is settled before the delete, so that this removes the same file that SaveTable
    // will write.
    std::ranges::replace_if(savePath, isUnsafe, '_');
    Platform::Files().DeleteFile(savePath);
    for (const auto& [raw, title] : titles)
        raws[raw].Title = title;
}

void TableTestResultsBuilder::OnNewLevelTestStart()
{
    for (auto& [raw, data] : raws) {
        // Each level gets new rows at the end: with nine kinds of row, the first block takes 0 to
        // 8 and the second starts at 9.
        data.Index = table.size();
        table.push_back(data.Title);
    }
    Append(TableRawType::Level, Scenes::ActiveName());
}

void TableTestResultsBuilder::SaveChunkResultInfo(float startPercent, float finishPercent, const Cells& cells)
{
    Append(TableRawType::Chunk, fmt::format("{0}% - {1}%", ToText(startPercent), ToText(finishPercent)));
    for (const auto& [raw, cell] : cells)
        Append(raw, cell);
}

void TableTestResultsBuilder::SaveTable() const
{
    std::string text;
    for (const std::string& row : table)
        text += row + "\n";
    Platform::Files().WriteAtomically(savePath, text);
}

void TableTestResultsBuilder::Append(TableRawType raw, const std::string& cell)
{
    // Before the first level the table has no rows, and this access throws.
    table.at(raws.at(raw).Index) += "," + cell;
}

} // namespace sawline::PerformanceTest
