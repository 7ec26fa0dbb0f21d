/*
 * Joins the configuration's tile ids, resource levels and rotations into a list of mineables and a
 * list of water cells. The constructor indexes the two sparse layouts by cell, picks a blueprint
 * for each tile that is not grass, and checks the composite entities once the list is complete.
 * Terrain then combines the plan with the damage into the ground on which a loop can be searched.
 */
#include "world/level/FieldPlan.h"

#include "engine/math/Random.h"
#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/level/DurabilityDistributionMap.h"

#include <optional>

namespace sawline {

namespace {

// Turns a sparse list into a lookup by cell, with the member pointer choosing which field is kept.
// Cells that are not listed stay empty. The bounds are checked first, because the duplicate check
// already reads the map.
template<class Entry, class Value>
CellMap<std::optional<Value>> MapByCell(const std::vector<Entry>& entries, Value Entry::* value, Vec2Int size,
                                        std::string_view member)
{
    CellMap<std::optional<Value>> map(size);
    for (const Entry& entry : entries) {
        const Vec2Int cell{entry.x, entry.y};
        RequireAtCell(map.Contains(cell), member, cell, "lies outside the grid");
        RequireAtCell(!map[cell], member, cell, "is listed twice");
        map[cell] = entry.*value;
    }
    return map;
}

// Draws a random number only when there is a real choice, so tiles with a single blueprint do not
// shift the picks of the others. The list must hold at least one blueprint.
const DefaultTileBlueprint* GetBlueprint(const TileBlueprints& choices, RandomGenerator& random)
{
    return choices[choices.size() < 2 ? 0 : random.Range(0, static_cast<int>(choices.size()))].get();
}

} // namespace

std::vector<Vec2Int> FieldPlan::Mineable::Cells() const
{
    return composite ? composite->CellsAt(cell, direction) : std::vector{cell};
}

FieldPlan::FieldPlan(const GridCreatorConfig& config, int seed) : size(config.gridSize)
{
    const auto levels =
        MapByCell(config.resourcesLayout, &GridCreatorConfig::ResourceInfo::level, size, "resourcesLayout");
    const auto rotations =
        MapByCell(config.rotationLayout, &GridCreatorConfig::RotationInfo::forward, size, "rotationLayout");
    // One generator serves all cells in turn, so the picks depend on the order of levelLayout as
    // well as on the seed.
    RandomGenerator random(seed);

    for (const auto& [x, y, id] : config.levelLayout) {
        if (id == TileId::grass)
            continue;
        const Vec2Int cell{x, y};
        const DefaultTileBlueprint* blueprint = GetBlueprint(config.tiles[id].blueprints, random);
        const auto* resource = dynamic_cast<const ResourceTileBlueprint*>(blueprint);
        const auto* composite = dynamic_cast<const CompositeEntityBlueprint*>(blueprint);
        if (resource || composite) {
            const std::optional<int> level = levels[cell];
            RequireAtCell(level.has_value(), "resourcesLayout", cell, "has no resource level");
            RequireAtCell(*level >= 1 && *level <= std::ssize(config.levelOptions), "resourcesLayout", cell,
                          "has a resource level that is not among the levelOptions");
            // Levels count from 1 in the layout and from 0 here: level 3 becomes index 2. A cell
            // without a rotation gets the zero vector as its direction.
            mineables.push_back({cell, rotations[cell].value_or(Vec3(0)), *level - 1, resource, composite});
        } else if (dynamic_cast<const EnvironmentTileBlueprint*>(blueprint)) {
            water.push_back(cell);
        }
    }
    CheckComposites(config);
}

void FieldPlan::CheckComposites(const GridCreatorConfig& config) const
{
    // Remembers the cells taken by earlier composites, so that two of them cannot overlap. The
    // origin is exempt from the grass rule, as it carries the composite's own tile id.
    CellMap<bool> isCovered(size);
    for (const Mineable& mineable : mineables) {
        if (!mineable.composite)
            continue;
        const std::vector<Vec2Int> cells = mineable.Cells();
        // The saved damage is read at the origin.
        RequireAtCell(std::ranges::count(cells, mineable.cell) > 0, "rotationLayout", mineable.cell,
                      "is the origin of a composite entity, which must face along an axis and cover it");
        for (Vec2Int cell : cells) {
            const bool isFree = cell == mineable.cell || config.TileIdAt(cell) == TileId::grass;
            RequireAtCell(isFree && isCovered.Holds(cell, false), "levelLayout", cell,
                          "lies under a composite entity and must be left as grass");
            isCovered[cell] = true;
        }
    }
}

CellMap<Ground> FieldPlan::Terrain(const DurabilityDistributionMap& durability) const
{
    CellMap<Ground> terrain(size, Ground::Free);
    for (Vec2Int cell : water)
        terrain[cell] = Ground::Water;
    // A mineable with nothing left leaves its cells free. A composite is judged by its origin
    // alone, and all its cells follow.
    for (const Mineable& mineable : mineables)
        if (durability.GetDurability(mineable.cell) > 0)
            for (Vec2Int cell : mineable.Cells())
                terrain[cell] = Ground::Damageable;
    return terrain;
}

} // namespace sawline
