/*
 * Checks a level's terrain against the layout rules and describes what fails. The plan is turned
 * into a map of ground once, and the finders search it: some return the first cell that breaks a
 * rule, others only say whether a shape fits somewhere. Cells outside the map count as not being
 * land, so the finders can look past the edge.
 */
#include "devtools/authoring/LayoutRules.h"

#include "core/grid/GridDirections.h"
#include "world/grid/CellRange.h"
#include "world/level/DurabilityDistributionMap.h"
#include "world/level/FieldPlan.h"

#include <fmt/core.h>

namespace sawline {

namespace {

using Terrain = CellMap<Ground>;
using Fault = std::optional<Vec2Int>; // a cell that breaks the rule

constexpr int blockSide = 3;
constexpr int clearingSide = 8;

bool IsLand(const Terrain& terrain, Vec2Int cell)
{
    return terrain.Contains(cell) && terrain[cell] != Ground::Water;
}

Fault FindCell(Vec2Int size, const auto& predicate)
{
    for (Vec2Int cell : CellRange(size))
        if (predicate(cell))
            return cell;
    return std::nullopt;
}

bool HoldsInSquare(Vec2Int corner, int side, const auto& predicate)
{
    return !FindCell(Vec2Int(side), [&](Vec2Int offset) { return !predicate(corner + offset); });
}

// Whether some square of that side holds the cell and has a corner that the predicate accepts.
bool LiesInSquare(Vec2Int cell, int side, const auto& isCorner)
{
    // Each offset gives one corner whose square covers the cell: for side 3 and cell (5, 5), the
    // corners run from (3, 3) to (5, 5).
    return FindCell(Vec2Int(side), [&](Vec2Int offset) { return isCorner(cell - offset); }).has_value();
}

// Land that starts again after water. A pond is a bay too.
Fault FindBay(const Terrain& terrain)
{
    const auto resumesAlong = [&](Vec2Int cell, Vec2Int back) {
        if (IsLand(terrain, cell + back))
            return false;
        // In a row of land, water, land, the third cell passes the test above and finds the first
        // one here. The first land of a row finds none.
        for (Vec2Int earlier = cell + back; terrain.Contains(earlier); earlier += back)
            if (IsLand(terrain, earlier))
                return true;
        return false;
    };
    // Looking left and down is enough, since the land on the far side of a gap sees the land
    // before it.
    return FindCell(terrain.Size(), [&](Vec2Int cell) {
        return IsLand(terrain, cell) &&
               (resumesAlong(cell, GridDirection::left) || resumesAlong(cell, GridDirection::down));
    });
}

// Land that a block cannot reach by sliding from the centre.
Fault FindNarrows(const Terrain& terrain)
{
    CellMap<bool> isReached(terrain.Size());
    // The search starts from all positions in which the block covers the centre, so one blocked
    // position doesn't end it.
    std::vector<Vec2Int> corners{terrain.Size() / 2};
    for (Vec2Int offset : CellRange(Vec2Int(blockSide)))
        corners.push_back(corners.front() - offset);
    while (!corners.empty()) {
        const Vec2Int corner = corners.back();
        corners.pop_back();
        // The land test comes first, because it also keeps corners outside the map from indexing
        // isReached.
        if (!HoldsInSquare(corner, blockSide, [&](Vec2Int cell) { return IsLand(terrain, cell); }) || isReached[corner])
            continue;
        isReached[corner] = true;
        for (Vec2Int step : edgeNeighbors)
            corners.push_back(corner + step);
    }
    return FindCell(terrain.Size(), [&](Vec2Int cell) {
        return IsLand(terrain, cell) &&
               !LiesInSquare(cell, blockSide, [&](Vec2Int corner) { return isReached.Holds(corner, true); });
    });
}

bool HasClearing(const Terrain& terrain)
{
    // The square needn't be centred: with the centre at (10, 10), its corner may lie anywhere from
    // (3, 3) to (10, 10).
    return LiesInSquare(terrain.Size() / 2, clearingSide, [&](Vec2Int corner) {
        return HoldsInSquare(corner, clearingSide, [&](Vec2Int cell) { return terrain.Holds(cell, Ground::Free); });
    });
}

Fault FindLockedCell(const Terrain& terrain)
{
    const LoopTracer tracer(terrain);
    return FindCell(terrain.Size(), [&](Vec2Int cell) { return tracer.IsLocked(cell); });
}

bool HasStraightCoast(const Terrain& terrain, Vec2Int outward, int length)
{
    // Each cell of the run must be land with no land directly outward, which the edge of the map
    // satisfies too.
    const auto startsCoast = [&](Vec2Int start) {
        for (int i = 0; i < length; ++i) {
            const Vec2Int cell = start + PerpendicularRight(outward) * i;
            if (!IsLand(terrain, cell) || IsLand(terrain, cell + outward))
                return false;
        }
        return true;
    };
    return FindCell(terrain.Size(), startsCoast).has_value();
}

} // namespace

std::vector<std::string> FindBrokenLayoutRules(const GridCreatorConfig& level, int longestBuilding)
{
    const Terrain terrain = FieldPlan(level).Terrain({});
    std::vector<std::string> broken;
    const auto report = [&](Fault fault, std::string_view rule) {
        if (fault)
            broken.push_back(fmt::format("cell ({}, {}) {}", fault->x, fault->y, rule));
    };
    report(FindBay(terrain), "lies behind a bay or a pond");
    report(FindNarrows(terrain), "cannot be reached by a sliding 3x3 block");
    // No single cell is at fault here, so the centre is named instead.
    report(HasClearing(terrain) ? Fault() : terrain.Size() / 2, "is the centre and needs an 8x8 clearing around it");
    report(FindLockedCell(terrain), "lies beside an island of tiles");

    // The default longest building of 3 asks for 5 coast cells in a row on each side.
    const int coastLength = longestBuilding + 2;
    for (const auto& [outward, side] :
         {std::pair(GridDirection::up, "north"), std::pair(GridDirection::right, "east"),
          std::pair(GridDirection::down, "south"), std::pair(GridDirection::left, "west")})
        if (!HasStraightCoast(terrain, outward, coastLength))
            broken.push_back(fmt::format("the {} side has no straight coast of {} cells", side, coastLength));
    return broken;
}

} // namespace sawline
