#pragma once

#include "engine/assets/Describe.h"
#include <vector>

namespace sawline {

class JsonReader;

// A value for each level from 1 up. Data files write it as a list, or by its rule:
// {"first": 10, "growth": 1.2, "step": 5, "count": 30, "digits": 2}, where each value is the one before times the
// growth plus the step, and is then given with that many significant digits.
class LevelTable {
public:
    std::vector<double> values; // at least one

    int Count() const { return static_cast<int>(values.size()); }

    // A level outside the table counts as the nearer end.
    double At(int level) const;
};

void ReadJson(const JsonReader& reader, LevelTable& result);

} // namespace sawline
