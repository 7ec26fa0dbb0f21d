#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace sawline {

// One value for each cell of a rectangle that starts at (0, 0).
template<class T>
class CellMap {
public:
    explicit CellMap(Vec2Int size, const T& fill = {}) : size(size), values(static_cast<size_t>(size.x) * size.y, fill)
    {
    }

    Vec2Int Size() const { return size; }
    bool Contains(Vec2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size.x && cell.y < size.y; }

    // The cell must lie inside.
    decltype(auto) operator[](Vec2Int cell) { return values[cell.x + cell.y * size.x]; }
    decltype(auto) operator[](Vec2Int cell) const { return values[cell.x + cell.y * size.x]; }

    // False for a cell outside.
    bool Holds(Vec2Int cell, const T& value) const { return Contains(cell) && (*this)[cell] == value; }

private:
    Vec2Int size;
    std::vector<T> values;
};

} // namespace sawline
