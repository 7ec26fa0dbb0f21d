/*
 * Reads a level's JSON into a GridCreatorConfig and refuses levels that cannot be played. ReadJson
 * takes the raw file, turns its named blueprints into numbered tiles, and then imports the cells
 * either from a character map or from exported layout files. Both ways end in UpdateLevelInfo,
 * which checks cells against the tiles, so the tiles must be ready first. The helpers report a
 * fault by throwing a BrokenRule, and ReadJson passes it to the reader.
 */
#include "world/level/LevelFile.h"

#include "core/text/JsonHelper.h"
#include "engine/assets/Assets.h"
#include "progression/levels/LevelNamesProvider.h"
#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/level/DurabilityDistributionMap.h"
#include "world/level/FieldPlan.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr char grassSymbol = '.';
constexpr char waterSymbol = '~';
constexpr char railsSymbol = '#';

// What a character of the map stands for.
struct LegendEntry {
    std::string tile;
    // A cell without a level gets no entry in the resource layout.
    std::optional<int> level;
    std::optional<Vec3> forward;
};
BOOST_DESCRIBE_STRUCT(LegendEntry, (), (tile, level, forward))

struct LevelFile {
    std::vector<std::string> map;
    OrderedMap<std::string, LegendEntry> legend;

    // Without a map: the files that an editor has exported.
    std::string levelLayoutData;
    std::string resourcesLayoutData;
    std::string rotationLayoutData;

    // Only a cross-check: the count that the game uses is taken from the layout.
    std::optional<int> resourcesCount;
    std::vector<LevelOption> levelOptions;
    LevelBalance balance;
    OrderedMap<std::string, std::vector<std::string>> tiles;
    OrderedMap<std::string, ResourceTileBlueprint> resourceBlueprints;
    OrderedMap<std::string, CompositeEntityBlueprint> compositeBlueprints;
    OrderedMap<std::string, DeprecatedResourceTileBlueprint> deprecatedBlueprints;
};
BOOST_DESCRIBE_STRUCT(LevelFile, (),
                      (map, legend, levelLayoutData, resourcesLayoutData, rotationLayoutData, resourcesCount,
                       levelOptions, balance, tiles, resourceBlueprints, compositeBlueprints, deprecatedBlueprints))

// The blueprints that every level may use beside its own.
struct CommonTiles {
    static constexpr auto file = "config/world/CommonTiles.json";

    OrderedMap<std::string, ResourceTileBlueprint> resourceBlueprints;
};
BOOST_DESCRIBE_STRUCT(CommonTiles, (), (resourceBlueprints))

// Exported files write vectors as objects.
struct ExportedCell {
    int x = 0;
    int y = 0;
};
BOOST_DESCRIBE_STRUCT(ExportedCell, (), (x, y))

struct ExportedVector {
    float x = 0;
    float y = 0;
    float z = 0;
};
BOOST_DESCRIBE_STRUCT(ExportedVector, (), (x, y, z))

struct ExportedRotation : ExportedCell {
    // The position comes from the base, so in the file x and y stand beside `forward` and not
    // inside it.
    ExportedVector forward;
};
BOOST_DESCRIBE_STRUCT(ExportedRotation, (ExportedCell), (forward))

template<class T>
std::vector<T> ReadItems(const std::string& path)
{
    // A layout that is not named counts as empty, and so does a text that yields no collection.
    if (path.empty())
        return {};
    return JsonHelper::FromJsonToCollection<T>(Assets::ReadText(path)).value_or(std::vector<T>());
}

using BlueprintsByName = OrderedMap<std::string, std::shared_ptr<const DefaultTileBlueprint>>;

template<class T>
void AddBlueprints(BlueprintsByName& all, OrderedMap<std::string, T>& blueprints)
{
    for (auto& [name, blueprint] : blueprints) {
        // One name space covers all three kinds, so a composite cannot take the name of a resource
        // blueprint either.
        Require(!all.Find(name), name, "is the name of two blueprints");
        blueprint.name = name;
        // This is a copy, so whatever is changed in the file's blueprint afterwards does not reach
        // the tiles.
        all[name] = std::make_shared<T>(blueprint);
    }
}

std::vector<GridCreatorConfig::TileBlueprintsWrapper> ReadTiles(LevelFile& file)
{
    // Has to come before AddBlueprints, which copies the composites: coordinates added later would
    // be lost.
    for (auto& [name, composite] : file.compositeBlueprints)
        for (const auto& [x, y] : ReadItems<ExportedCell>(composite.layout))
            composite.localCoords.emplace_back(x, y);

    // A level's own blueprint wins over a common one of the same name. Merging here also lets
    // tiles refer to the common ones as if they were the level's.
    for (const auto& [name, blueprint] : Config<CommonTiles>().resourceBlueprints)
        if (!file.resourceBlueprints.contains(name))
            file.resourceBlueprints[name] = blueprint;

    BlueprintsByName blueprints;
    AddBlueprints(blueprints, file.resourceBlueprints);
    AddBlueprints(blueprints, file.compositeBlueprints);
    AddBlueprints(blueprints, file.deprecatedBlueprints);

    // Starts with the two fixed ids, 0 and 1. Each tile of the file is then appended in file
    // order, so the first gets id 2 and the second id 3.
    std::vector<GridCreatorConfig::TileBlueprintsWrapper> tiles(TileId::firstMineable);
    tiles[TileId::water].blueprints = {std::make_shared<EnvironmentTileBlueprint>()};
    tiles[TileId::rails].blueprints = {std::make_shared<TrackNodeBlueprint>()};
    for (const auto& [tileName, names] : file.tiles) {
        const std::string member = "tiles." + tileName;
        Require(!names.empty(), member, "needs a blueprint");
        TileBlueprints& choices = tiles.emplace_back().blueprints;
        for (const std::string& name : names) {
            Require(blueprints.Find(name), member, fmt::format("there is no blueprint \"{}\"", name));
            choices.push_back(blueprints[name]);
            // Which one a cell shows is left to chance, and what the cell is must not be.
            Require(names.size() == 1 || file.resourceBlueprints.Find(name), member,
                    "only resource blueprints can share a tile");
        }
    }
    return tiles;
}

int TileIdOf(const LevelFile& file, const std::string& tileName)
{
    // Relies on ReadTiles having added the tiles in the same order: a tile's position in the file
    // plus 2 is its id.
    const auto found = std::ranges::find_if(file.tiles, [&](const auto& tile) { return tile.first == tileName; });
    Require(found != file.tiles.end(), "legend", fmt::format("there is no tile \"{}\"", tileName));
    return TileId::firstMineable + static_cast<int>(found - file.tiles.begin());
}

void ImportMap(const LevelFile& file, GridCreatorConfig& config)
{
    std::vector<GridCreatorConfig::TileInfo> cells;
    std::vector<GridCreatorConfig::ResourceInfo> resources;
    std::vector<GridCreatorConfig::RotationInfo> rotations;
    const auto addCell = [&](int x, int y, char symbol) {
        // These three need no legend entry, and one given for them is never read.
        if (symbol == grassSymbol || symbol == waterSymbol || symbol == railsSymbol) {
            // Grass is listed too, because the grid's size comes from the listed cells. Without
            // it, a border of grass would be cut off.
            cells.push_back({x, y,
                             symbol == grassSymbol   ? TileId::grass
                             : symbol == waterSymbol ? TileId::water
                                                     : TileId::rails});
            return;
        }
        // The key is exactly one char, so a legend entry with a longer key is never found.
        const LegendEntry* entry = file.legend.Find(std::string(1, symbol));
        RequireAtCell(entry, "map", {x, y}, "has a character that is not in the legend");
        cells.push_back({x, y, TileIdOf(file, entry->tile)});
        if (entry->level)
            resources.push_back({x, y, *entry->level});
        if (entry->forward)
            rotations.push_back({x, y, *entry->forward});
    };

    // The first row of the map is the top one: with 3 rows, y runs 2, 1, 0.
    int y = static_cast<int>(file.map.size());
    for (const std::string& row : file.map) {
        --y;
        Require(row.size() == file.map.front().size(), "map", fmt::format("row y = {} differs in length", y));
        for (int x = 0; x < std::ssize(row); ++x)
            addCell(x, y, row[x]);
    }
    config.UpdateLevelInfo(cells, std::move(resources), std::move(rotations));
}

void ImportExportedLayouts(const LevelFile& file, GridCreatorConfig& config)
{
    std::vector<GridCreatorConfig::RotationInfo> rotations;
    for (const ExportedRotation& entry : ReadItems<ExportedRotation>(file.rotationLayoutData))
        rotations.push_back({entry.x, entry.y, {entry.forward.x, entry.forward.y, entry.forward.z}});
    // The lists go in as they are; the range, tile id and duplicate checks on the cells happen in
    // UpdateLevelInfo.
    config.UpdateLevelInfo(ReadItems<GridCreatorConfig::TileInfo>(file.levelLayoutData),
                           ReadItems<GridCreatorConfig::ResourceInfo>(file.resourcesLayoutData), std::move(rotations));
}

void CheckPlayable(const LevelFile& file, const GridCreatorConfig& config)
{
    Require(config.resourcesCount > 0, "resourcesCount", "a level needs at least one resource tile");
    // Compares the count with itself when the file gives none, so leaving it out always passes.
    Require(file.resourcesCount.value_or(config.resourcesCount) == config.resourcesCount, "resourcesCount",
            fmt::format("the layout has {} resource tiles", config.resourcesCount));
    // Needs the finished config, since the terrain is planned from it.
    const LoopTracer tracer(FieldPlan(config).Terrain({}));
    RequireAtCell(tracer.FindLoop().has_value(), "levelLayout", tracer.Center(), "has no closed loop around it");
}

} // namespace

void LevelScenes::Validate() const
{
    // Compared by number only; which file belongs to which name depends on the order of the
    // entries.
    Require(levels.size() == LevelNamesProvider::LevelNames.size(), "levels", "needs one entry for each level name");
    for (const std::string& name : levels)
        LoadLevel(name);
}

const std::string& LevelFileName(int buildIndex)
{
    // Build indices start at 1 here; at() throws for 0 and for an index past the last level.
    return Config<LevelScenes>().levels.at(buildIndex - 1);
}

const GridCreatorConfig& LoadLevel(std::string_view name)
{
    return Assets::Shared<GridCreatorConfig>(fmt::format("levels/{}.json", name));
}

void ReadJson(const JsonReader& reader, GridCreatorConfig& result)
{
    auto file = reader.Read<LevelFile>();
    try {
        // Exactly one of the two must be given: the comparison fails when both are empty and also
        // when both are filled.
        Require(file.map.empty() != file.levelLayoutData.empty(), "map", "give either a map or levelLayoutData");
        result.balance = file.balance;
        // Must be set before the import, which fills each option's related blueprints.
        result.levelOptions = file.levelOptions;
        result.tiles = ReadTiles(file);
        if (file.map.empty())
            ImportExportedLayouts(file, result);
        else
            ImportMap(file, result);
        CheckPlayable(file, result);
    } catch (const BrokenRule& rule) {
        // The rule knows only the member and the reason; the reader is what ties them to the file
        // being read.
        reader.Fail(rule.member, rule.reason);
    }
}

} // namespace sawline
