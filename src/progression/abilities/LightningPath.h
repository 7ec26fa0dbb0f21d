#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace sawline {

using LightningPath = std::array<Vec2Int, 5>;

// Each cell lies one deeper in the field than the one before, straight on or diagonally, and a step just taken is less
// likely to come again. The field is on the left of travel, and the start is not part of the path.
LightningPath GetDistributionCoords(Vec2Int travelDirection, Vec2Int startCoords);

} // namespace sawline
