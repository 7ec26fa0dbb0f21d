/*
 * Turns lists of cells into one level's full grid and checks them on the way. UpdateLevelInfo lays
 * out the cells first, because the resource count and the blueprints of each level option are
 * looked up through that layout. `tiles` and `levelOptions` must be filled before it is called.
 */
#include "world/level/GridCreatorConfig.h"

#include "core/helpers/Lists.h"
#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/grid/CellMap.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr int maxGridSide = 1024;

} // namespace

void RequireAtCell(bool holds, std::string_view member, Vec2Int cell, std::string_view reason)
{
    // The text is built only on failure, so checking each cell of a level costs no formatting.
    if (!holds)
        throw BrokenRule(member, fmt::format("cell ({}, {}) {}", cell.x, cell.y, reason));
}

void LevelOption::Validate() const
{
    Require(resourceDurability > 0, "resourceDurability", "must be above 0");
    Require(resourceCollectablesPrice >= 0, "resourceCollectablesPrice", "must not be negative");
    Require(resourceMaxCollectablesAmount >= 0, "resourceMaxCollectablesAmount", "must not be negative");
}

void GridCreatorConfig::Initialize(const DifficultyInputs& inputs)
{
    balance.Initialize(inputs);
    ResetLevelOptionsCache();
}

void GridCreatorConfig::ResetLevelOptionsCache()
{
    // Options that do not implement the interface are passed over.
    for (const LevelOption& level : levelOptions)
        for (const auto& option : level.additionalOptions)
            if (auto* resettable = dynamic_cast<IResettableAdditionalOption*>(option.get()))
                resettable->Reset();
}

bool GridCreatorConfig::IsValidCoords(Vec2Int cell) const
{
    return cell.x >= 0 && cell.x < gridSize.x && cell.y >= 0 && cell.y < gridSize.y;
}

int GridCreatorConfig::TileIdAt(Vec2Int cell) const
{
    return IsValidCoords(cell) ? levelLayout[CoordsToIndex(cell)].id : TileId::grass;
}

void GridCreatorConfig::UpdateLevelInfo(const std::vector<TileInfo>& cells, std::vector<ResourceInfo> resources,
                                        std::vector<RotationInfo> rotations)
{
    ImportLevelLayout(cells);
    resourcesLayout = std::move(resources);
    rotationLayout = std::move(rotations);
    // Water is 0 and grass -1, so `id > 0` also keeps the index valid. The first blueprint speaks
    // for the whole tile, which therefore needs at least one.
    resourcesCount = static_cast<int>(std::ranges::count_if(levelLayout, [&](const TileInfo& info) {
        return info.id > 0 && dynamic_cast<const ResourceTileBlueprint*>(tiles[info.id].blueprints.front().get());
    }));
    CollectRelatedBlueprints();
}

void GridCreatorConfig::ImportLevelLayout(const std::vector<TileInfo>& cells)
{
    gridSize = {0, 0};
    for (const auto& [x, y, id] : cells) {
        RequireAtCell(std::min(x, y) >= 0 && std::max(x, y) < maxGridSide, "levelLayout", {x, y}, "is out of range");
        RequireAtCell(id >= TileId::grass && id < std::ssize(tiles), "levelLayout", {x, y}, "has an unknown tile id");
        // The size is one more than the highest x and y: cells (0, 0) and (4, 2) give 5 by 3.
        gridSize = glm::max(gridSize, Vec2Int(x + 1, y + 1));
    }

    levelLayout.clear();
    // The order must match CoordsToIndex: in a grid of 5 by 3, (4, 2) has index 4 and (0, 0) has
    // index 10.
    for (int y = gridSize.y - 1; y >= 0; --y)
        for (int x = 0; x < gridSize.x; ++x)
            levelLayout.push_back({x, y, TileId::grass});

    CellMap<bool> isListed(gridSize);
    for (const auto& [x, y, id] : cells) {
        RequireAtCell(!isListed[{x, y}], "levelLayout", {x, y}, "is listed twice");
        isListed[{x, y}] = true;
        levelLayout[CoordsToIndex({x, y})].id = id;
    }
}

void GridCreatorConfig::CollectRelatedBlueprints()
{
    for (LevelOption& option : levelOptions)
        option.relatedBlueprints.clear();
    for (const auto& [x, y, level] : resourcesLayout) {
        const int id = TileIdAt({x, y});
        // Levels count from 1, so level 3 fills entry 2. Entries on grass, or with a level that
        // has no option, are skipped without an error.
        if (id != TileId::grass && level >= 1 && level <= std::ssize(levelOptions))
            for (const auto& blueprint : tiles[id].blueprints)
                AddIfNotExist(levelOptions[level - 1].relatedBlueprints, blueprint);
    }
}

} // namespace sawline
