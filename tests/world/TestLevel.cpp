/*
 * Builds small levels from letters and runs their rules in a scene without presentation. LevelJson
 * wraps a map into a complete level, ReadLevel turns that into a config, and Start loads a scene
 * from it and initialises the world's parts. Restart goes through Save and Start, so state passes
 * between two scenes only by way of the cache. The remaining methods look at or damage the world
 * that was loaded last, and references they gave out end with its scene.
 */
#include "world/TestLevel.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "world/level/LevelFile.h"
#include "world/tiles/IDamageable.h"
#include "world/track/TrackLookups.h"

namespace sawline::test {

JsonValue LevelJson(const Map& map)
{
    // A legend entry's level counts from 1 into levelOptions: 'w' has level 2 and takes the second
    // option, with 10 hit points. Free cells and water need no entry.
    JsonValue json = JsonValue::Parse(R"({
        "legend": {
            "o": {"tile": "Rock", "level": 1},
            "w": {"tile": "Rock", "level": 2},
            "G": {"tile": "Ingot", "level": 3},
            "C": {"tile": "Ruin", "level": 4, "forward": [1, 0, 0]}
        },
        "levelOptions": [
            {"resourceDurability": 100, "resourceCollectablesPrice": 2, "resourceMaxCollectablesAmount": 12},
            {"resourceDurability": 10, "resourceCollectablesPrice": 0.4, "resourceMaxCollectablesAmount": 3},
            {"resourceDurability": 100, "resourceMaxCollectablesAmount": 12, "resourceType": "Gold"},
            {"resourceDurability": 400, "resourceCollectablesPrice": 5}
        ],
        "tiles": {"Rock": ["Rock"], "Ingot": ["Rock"], "Ruin": ["Ruin"]},
        "resourceBlueprints": {"Rock": {}},
        "compositeBlueprints": {"Ruin": {"localCoords": [[0, 0], [1, 0], [0, 1], [1, 1]]}}
    })");
    json["map"] = JsonValue::Array(map.begin(), map.end());
    // Cancels the game's own difficulty, so the durabilities above are the real hit points: a
    // difficulty of 2 gives a multiplier of 0.5.
    json["balance"]["additionalDifficultyMultiplier"] = 1 / Config<DifficultyConfig>().miningDifficulty;
    return json;
}

GridCreatorConfig ReadLevel(const JsonValue& json)
{
    return JsonReader(json, "level").Read<GridCreatorConfig>();
}

Map Clearing(Vec2Int size, int fieldWidth)
{
    // The field is added on both sides: a 3x3 clearing with a field of 2 gives a map of 7x7.
    Map map(size.y + 2 * fieldWidth, std::string(size.x + 2 * fieldWidth, 'o'));
    for (Vec2Int cell : CellRange(size))
        map[cell.y + fieldWidth][cell.x + fieldWidth] = '.';
    return map;
}

void LayLoop(GridGeneric& grid, std::initializer_list<Vec2Int> corners)
{
    std::vector<std::shared_ptr<TrackNode>> nodes;
    // Starting from the last corner closes the loop. A leg places its first cell but not its last,
    // which the next leg begins with, so corners are not placed twice: (0,0), (0,2), (2,2), (2,0)
    // give 8 nodes. Neighbouring corners must share a row or column, or the steps go diagonally.
    Vec2Int cell = *std::rbegin(corners);
    for (Vec2Int corner : corners)
        for (; cell != corner; cell += glm::sign(corner - cell))
            nodes.push_back(grid.Place<TrackNode>(cell));
    for (size_t i = 0; i < nodes.size(); ++i)
        Link(*nodes[i], *nodes[(i + 1) % nodes.size()]);
}

TestLevel::TestLevel(const Map& map, Furnish furnish) : TestLevel(ReadLevel(LevelJson(map)), std::move(furnish)) {}

// The config and the callback have to be in their fields before Start, which reads them from
// there.
TestLevel::TestLevel(GridCreatorConfig config, Furnish furnish) : config(std::move(config)), furnish(std::move(furnish))
{
    Start();
}

void TestLevel::Start(const Cache* cache)
{
    // The registered builder holds this object's address, so the TestLevel must stay where it is
    // while its scene can be loaded.
    Scenes::Register({{"Level", [this](SceneObject& root) {
                           world.emplace(BuildWorld(root, config));
                           if (furnish)
                               furnish(root, *world);
                       }}});
    // Loading runs the builder at once, so world is filled for the lines below. The callback has
    // then run too, and the buildings and the locomotive it set are in place before gridUpdater is
    // initialised.
    Scenes::LoadNow(0);
    world->resourceTypesTracker.OnInitialize();
    world->gridCreator.OnInitialize(cache);
    world->gridUpdater.OnInitialize(cache);
}

Cache TestLevel::Save() const
{
    Cache cache;
    world->gridCreator.OnDeinitialize(cache);
    world->gridUpdater.OnDeinitialize(cache);
    return cache;
}

void TestLevel::Restart()
{
    // The save must be complete before Start, which replaces the scene it is taken from.
    const Cache cache = Save();
    Start(&cache);
}

TrackNode& TestLevel::Node(Vec2Int cell) const
{
    TrackNode* node = Grid().Find<TrackNode>(cell);
    if (!node)
        throw std::logic_error("There is no track in that cell");
    return *node;
}

TrackNode& TestLevel::AnyNode() const
{
    // Relies on the level having at least one track node.
    return *FindNearestTrackNode(Grid(), {0, 0});
}

std::vector<Vec2Int> TestLevel::Loop() const
{
    std::vector<Vec2Int> cells;
    VisitLoop(AnyNode(), [&](const TrackNode& node) {
        cells.push_back(node.coords);
        // A loop cannot have more nodes than the grid has cells. Passing that number means the
        // walk circles without meeting its start, and throwing ends it.
        if (std::ssize(cells) > Grid().Width() * Grid().Height())
            throw std::logic_error("The track does not lead back to its start");
    });
    return cells;
}

void TestLevel::Hit(Vec2Int cell, double damage) const
{
    GridObject* object = Grid().GetGridObject(cell);
    // Empty places and objects that take no damage are passed over, so callers may hit whole
    // areas.
    if (object && object->AsDamageable())
        object->AsDamageable()->SetDamage(AnyNode(), damage, DamageType::Default);
}

Map TestLevel::Picture() const
{
    // Indexed by the number of the CellKind, so the order of these characters must follow that
    // enumeration.
    constexpr std::string_view symbolOfKind = ".~oo#";
    Map rows(Grid().Height());
    for (Vec2Int cell : CellRange(Grid().Size()))
        rows[Grid().Height() - 1 - cell.y] += symbolOfKind[static_cast<size_t>(Grid().GetGridObject(cell)->kind)];
    return rows;
}

} // namespace sawline::test
