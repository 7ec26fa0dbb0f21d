#pragma once

#include "engine/math/Vector.h"

#include <array>
#include <iterator>

namespace sawline {

// The cells of a rectangle that starts at (0, 0), row by row from the bottom: `for (Vec2Int cell : CellRange(size))`.
class CellRange {
public:
    explicit CellRange(Vec2Int size) : size(size) {}

    CellRange begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }

    Vec2Int operator*() const { return cell; }
    CellRange& operator++()
    {
        if (++cell.x == size.x)
            cell = {0, cell.y + 1};
        return *this;
    }
    bool operator==(std::default_sentinel_t) const { return size.x <= 0 || cell.y >= size.y; }

private:
    Vec2Int size;
    Vec2Int cell{0, 0};
};

// Offsets to a cell's neighbours, each clockwise from the left. The order decides how the track grows.
inline const std::array<Vec2Int, 4> edgeNeighbors{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
inline const std::array<Vec2Int, 4> cornerNeighbors{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}};

} // namespace sawline
