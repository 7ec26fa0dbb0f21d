#pragma once

#include "world/blueprints/AdditionalOptions.h"
#include "world/blueprints/TileBlueprints.h"
#include "world/level/LevelBalance.h"
#include "world/tiles/ResourceTypeID.h"

namespace sawline {

// The tile ids that every level has.
namespace TileId {
inline constexpr int grass = -1;
inline constexpr int water = 0;
inline constexpr int rails = 1;
inline constexpr int firstMineable = 2;
} // namespace TileId

using TileBlueprints = std::vector<std::shared_ptr<const DefaultTileBlueprint>>;

// One level of hardness and worth, before the level's multipliers.
struct LevelOption {
    double resourceDurability = 1;
    double resourceCollectablesPrice = 1; // of one unit
    int resourceMaxCollectablesAmount = 0;
    ResourceTypeID resourceType = ResourceTypeID::Default;
    AdditionalOptions additionalOptions;
    TileBlueprints relatedBlueprints; // all that a cell of this level may show

    void Validate() const;
};
BOOST_DESCRIBE_STRUCT(LevelOption, (),
                      (resourceDurability, resourceCollectablesPrice, resourceMaxCollectablesAmount, resourceType,
                       additionalOptions))

// All that describes one level: what stands in each cell, what it looks like, and how hard and rich it is.
struct GridCreatorConfig {
    struct TileInfo {
        int x = 0;
        int y = 0;
        int id = TileId::grass;
    };
    struct ResourceInfo {
        int x = 0;
        int y = 0;
        int level = 0; // from 1
    };
    struct RotationInfo {
        int x = 0;
        int y = 0;
        Vec3 forward{0}; // zero leaves the turn to the blueprint
    };
    struct TileBlueprintsWrapper {
        TileBlueprints blueprints; // each cell shows one of them
    };

    Vec2Int gridSize{0};
    int resourcesCount = 0;
    std::vector<TileInfo> levelLayout; // one entry for each cell, top row first
    std::vector<ResourceInfo> resourcesLayout;
    std::vector<RotationInfo> rotationLayout;
    std::vector<TileBlueprintsWrapper> tiles; // by tile id
    std::vector<LevelOption> levelOptions;    // by resource level - 1
    LevelBalance balance;

    // For the start of the level: works out the balance and resets the options.
    void Initialize(const DifficultyInputs& inputs);

    bool IsValidCoords(Vec2Int cell) const;
    int CoordsToIndex(Vec2Int cell) const { return cell.x + (gridSize.y - 1 - cell.y) * gridSize.x; }
    int TileIdAt(Vec2Int cell) const; // grass outside the grid

    // Takes the three layouts and derives the rest from them and from `tiles`. Cells that are left out are grass.
    // Throws a BrokenRule.
    void UpdateLevelInfo(const std::vector<TileInfo>& cells, std::vector<ResourceInfo> resources,
                         std::vector<RotationInfo> rotations);

private:
    void ResetLevelOptionsCache();
    void ImportLevelLayout(const std::vector<TileInfo>& cells);
    void CollectRelatedBlueprints();
};
BOOST_DESCRIBE_STRUCT(GridCreatorConfig::TileInfo, (), (x, y, id))
BOOST_DESCRIBE_STRUCT(GridCreatorConfig::ResourceInfo, (), (x, y, level))

// Throws a BrokenRule that names the cell, unless the rule holds.
void RequireAtCell(bool holds, std::string_view member, Vec2Int cell, std::string_view reason);

} // namespace sawline
