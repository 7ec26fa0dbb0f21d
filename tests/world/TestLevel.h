#pragma once

#include "persistence/cache/Cache.h"
#include "train/riders/TrainHead.h"
#include "world/buildings/BuildingBase.h"
#include "world/expansion/GridUpdater.h"
#include "world/level/GridCreator.h"
#include "world/level/World.h"
#include "world/track/TrackNode.h"

#include <gtest/gtest.h>

// Lets a failed comparison print a cell.
namespace glm {
inline void PrintTo(ivec2 cell, std::ostream* stream)
{
    *stream << "(" << cell.x << ", " << cell.y << ")";
}
} // namespace glm

namespace sawline::test {

using Map = std::vector<std::string>;

// A level file around a map, with the difficulty's multipliers at 1.
// Hit points are 100 for 'o' and 'G' (gold), 10 for 'w' and 400 for 'C', which is a
// composite of 2x2 cells that reaches right and down. 'o' holds 12 units at 2 each, 'w' 3 units at 0.4 each.
JsonValue LevelJson(const Map& map);
GridCreatorConfig ReadLevel(const JsonValue& json);

// Hard tiles all round a rectangular clearing.
Map Clearing(Vec2Int size, int fieldWidth);

// Lays a closed loop through the corners, whatever stands in the way.
void LayLoop(GridGeneric& grid, std::initializer_list<Vec2Int> corners);

// A level's rules in a scene of their own, with no presentation.
class TestLevel {
public:
    using Furnish = std::function<void(SceneObject& root, const World& world)>;

    explicit TestLevel(const Map& map, Furnish furnish = nullptr);
    TestLevel(GridCreatorConfig config, Furnish furnish);

    // Loads the scene again, from that cache or fresh. No frame has run afterwards.
    void Start(const Cache* cache = nullptr);
    Cache Save() const;
    void Restart();

    const World& Parts() const { return *world; }
    GridGeneric& Grid() const { return world->gridCreator.Grid(); }
    TrackNode& Node(Vec2Int cell) const;
    TrackNode& AnyNode() const;
    std::vector<Vec2Int> Loop() const;

    // Damages whatever can be hit in the cell; by default, destroys it.
    void Hit(Vec2Int cell, double damage = 1e9) const;

    // The field as a map: '#' is track, 'o' anything mineable.
    Map Picture() const;

private:
    GridCreatorConfig config;
    Furnish furnish;
    std::optional<World> world;
};

// A building with a bare object for a model, which starts its search at the cell.
template<class Building = BuildingBase>
Building& AddBuilding(SceneObject& root, const World& world, Vec2Int start, Vec3 facing)
{
    auto& building = root.AddChildWith<Building>("Building");
    building.Object().AddChild("Model");
    building.originCoords = start;
    building.GetTransform().SetForward(facing);
    world.gridUpdater.buildings.emplace_back(building);
    return building;
}

} // namespace sawline::test
