#pragma once

#include "engine/math/OrderedMap.h"

#include <cstdint>
#include <string>

namespace sawline::Peltwick::TrainLevelEditor {

// A drafted level and what a designer thought of it.
struct ByteData {
    uint8_t mapSize = 0;
    std::vector<uint8_t> level;
    uint8_t evaluation = 0;
};

// The rated drafts, and how well each noise texture has served.
struct ByteLevelEvaluationDataset {
    std::vector<ByteData> byteData;
    int previewIndex = 0;
    ByteData previewData;
    OrderedMap<std::string, int> noiseTexScore;

    int Count() const { return static_cast<int>(byteData.size()); }

    // To be called after an edit.
    void OnValidate();

    void PrintWorstNoises() const { PrintNoises(-1); }
    void PrintBestNoises() const { PrintNoises(1); }

private:
    void PrintNoises(int sign) const;
};

} // namespace sawline::Peltwick::TrainLevelEditor
