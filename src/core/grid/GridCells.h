#pragma once

#include "engine/math/OrderedSet.h"
#include "engine/math/Vector.h"

#include <vector>

namespace sawline {

// Rounds both components, halves to even. Throws when one does not fit an int.
Vec2Int ConvertToVector2Int(Vec2 v);

namespace Helpers {

// The cell (x, y) stands at the world point (x, 0, y). The way back rounds, halves to even.
Vec3 Vector2IntToVector3(Vec2Int cell);
Vec2Int Vector3ToVector2Int(Vec3 point);

// The full square around a cell, row by row from the bottom left.
std::vector<Vec2Int> GetCoordsInRadius(Vec2Int center, int radius);
// The outline of that square, for a radius of at least 1: its sides first, then its bottom and top rows.
std::vector<Vec2Int> GetCoordsOnCircleEdge(Vec2Int center, int radius);

// The first of the cells that lie nearest to the centre of their bounds, or (0, 0) when there are none.
Vec2Int GetMiddleCoords(const OrderedSet<Vec2Int>& cells);

} // namespace Helpers
} // namespace sawline
