/*
 * Keeps the previewed draft in step with its index and logs the noise textures that scored best or
 * worst.
 */
#include "devtools/leveleditor/ByteLevelEvaluationDataset.h"

#include "engine/platform/Log.h"

#include <fmt/core.h>

namespace sawline::Peltwick::TrainLevelEditor {

void ByteLevelEvaluationDataset::OnValidate()
{
    // An index out of range, as any is in an empty dataset, leaves the previous preview standing.
    if (previewIndex >= 0 && previewIndex < Count())
        previewData = byteData[previewIndex];
}

// Those whose score has that sign, the most extreme first.
void ByteLevelEvaluationDataset::PrintNoises(int sign) const
{
    std::vector scores(noiseTexScore.begin(), noiseTexScore.end());
    // With a sign of -1, scores of 3, -1 and -4 sort as -3, 1 and 4, so -4 comes first, then -1,
    // and the filter below drops the 3.
    std::ranges::stable_sort(scores, std::greater(), [sign](const auto& entry) { return entry.second * sign; });
    std::string message;
    for (const auto& [texture, score] : scores)
        if (score * sign > 0)
            message += fmt::format("{0}: {1}\n", texture, score);
    Log::Message(message);
}

} // namespace sawline::Peltwick::TrainLevelEditor
