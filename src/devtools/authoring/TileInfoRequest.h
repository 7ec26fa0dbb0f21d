#pragma once

#include "engine/assets/Describe.h"
#include "engine/math/Vector.h"

namespace sawline {

class GridGeneric;

namespace TileInfoRequest {

enum class TileType { Base, Empty, Track, Resource };
BOOST_DESCRIBE_ENUM(TileType, Base, Empty, Track, Resource)

// Logs what lies in a cell. A coordinate of -1 stands for none, and logs nothing.
void RequestInfo(const GridGeneric& grid, Vec2Int tileCoords);

} // namespace TileInfoRequest

} // namespace sawline
