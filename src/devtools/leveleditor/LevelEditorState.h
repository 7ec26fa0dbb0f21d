#pragma once

#include "world/level/GridCreatorConfig.h"

#include <variant>

// The records that a level editor shares with the game. The game itself reads only the levels that one exports.
namespace sawline::Peltwick::TrainLevelEditor {

struct RegularResourceTileArgs {
    TileBlueprints blueprints;
    int level = 1;
};

struct GemstoneTileArgs {
    TileBlueprints blueprints;
};

// What one brush paints. It is a value, so a copy has lists of its own.
using IResourceTileArgs = std::variant<RegularResourceTileArgs, GemstoneTileArgs>;

inline const TileBlueprints& Blueprints(const IResourceTileArgs& args)
{
    return std::visit([](const auto& kind) -> const TileBlueprints& { return kind.blueprints; }, args);
}

// A map as it is being painted.
struct LevelEditorState {
    int mapSize = 0;
    std::vector<IResourceTileArgs> resourceTileArgsList;
    std::vector<GridCreatorConfig::TileInfo> tiles;
    std::vector<GridCreatorConfig::RotationInfo> rotations;
    std::vector<Vec2Int> lockedTiles;
};

using LevelEditorSaveConfig = LevelEditorState;

namespace Extensions {

inline GridCreatorConfig::TileInfo ToTileInfo(Vec2Int cell, int id)
{
    return {cell.x, cell.y, id};
}

inline GridCreatorConfig::ResourceInfo ToResourceInfo(Vec2Int cell, int level)
{
    return {cell.x, cell.y, level};
}

inline Vec2Int Coord(const GridCreatorConfig::TileInfo& tile)
{
    return {tile.x, tile.y};
}

} // namespace Extensions

} // namespace sawline::Peltwick::TrainLevelEditor
