/*
 * Finds a closed clockwise loop of cells on a given terrain. Construction works out the cells to
 * lock, which form lines from each island of damageable ground to the nearest shore. FindLoop then
 * walks from a start near the centre and, if that fails, from cells with an obstacle on their
 * left. A walk follows the obstacles step by step and must come back to its start. IsSound turns
 * down a loop that runs the other way or covers anything but free ground.
 */
#include "world/track/LoopTracer.h"

#include "core/grid/GridDirections.h"
#include "world/grid/CellRange.h"
#include "world/track/TilesGroup.h"

namespace sawline {

// GetLockedTiles reads the terrain member, so terrain must be declared before locked.
LoopTracer::LoopTracer(CellMap<Ground> terrain) : terrain(std::move(terrain)), locked(GetLockedTiles()) {}

CellMap<bool> LoopTracer::GetLockedTiles() const
{
    const std::vector<TilesGroup> islands = FindIslands();
    CellMap<bool> isOnIsland(terrain.Size());
    for (const TilesGroup& island : islands)
        for (Vec2Int cell : island.Tiles())
            isOnIsland[cell] = true;

    CellMap<bool> lines(terrain.Size());
    for (const TilesGroup& island : islands) {
        const auto [from, direction, distance] = FindNearestShore(island, isOnIsland);
        for (int step = 1; step < distance; ++step)
            lines[from + direction * step] = true;
    }
    return lines;
}

std::vector<TilesGroup> LoopTracer::FindIslands() const
{
    const Vec2Int size = terrain.Size();
    TilesGroup water;
    std::vector<TilesGroup> groups;
    for (Vec2Int fromTop : CellRange(size)) {
        const Vec2Int cell{fromTop.x, size.y - 1 - fromTop.y};
        if (terrain[cell] == Ground::Water)
            water.ForceInclude(cell);
        else if (terrain[cell] == Ground::Damageable)
            ExpandDmageableGroups(groups, cell);
    }
    std::erase_if(groups, [&](const TilesGroup& group) {
        return group.IsOutOfBounds(1, size.x - 2, 1, size.y - 2) || water.IsNeighbor(group);
    });
    return groups;
}

// Ends at the latest when the probes leave the grid.
LoopTracer::Crossing LoopTracer::FindNearestShore(const TilesGroup& island, const CellMap<bool>& isOnIsland) const
{
    // Cells of other islands do not stop a probe either, so a line may pass over them on its way
    // to the shore.
    const auto isStop = [&](Vec2Int probe) {
        return !terrain.Holds(probe, Ground::Free) && !isOnIsland.Holds(probe, true);
    };
    for (int distance = 2;; ++distance)
        for (Vec2Int cell : island.Tiles())
            for (Vec2Int direction : edgeNeighbors)
                if (isStop(cell + direction * distance))
                    return {cell, direction, distance};
}

std::optional<LoopTracer::Loop> LoopTracer::FindLoop() const
{
    std::optional<Loop> best = Trace(GetStartNodeCoords());
    if (best)
        return best;

    // A start is entered from below, so it needs something on its left to follow.
    for (Vec2Int cell : CellRange(terrain.Size())) {
        if (!IsFree(cell) || IsFree(cell + GridDirection::left))
            continue;
        std::optional<Loop> loop = Trace(cell);
        if (loop && (!best || ClockwiseArea(*loop) > ClockwiseArea(*best)))
            best = std::move(loop);
    }
    return best;
}

Vec2Int LoopTracer::GetStartNodeCoords() const
{
    // Tries the cell to the right of the centre, then moves left for as long as a walk could go
    // on. With the centre at x 10 and 6 the first to fail, the start is 7.
    Vec2Int start = Center();
    for (Vec2Int candidate = start + GridDirection::right;
         terrain.Holds(candidate, Ground::Free) && GetExpansionNodeCoords(candidate, GridDirection::right);
         candidate += GridDirection::left)
        start = candidate;
    return start;
}

std::optional<Vec2Int> LoopTracer::GetExpansionNodeCoords(Vec2Int cell, Vec2Int directionToPrev) const
{
    std::optional<Vec2Int> next;
    // Turning from the way back, this takes the first free edge neighbour after the last blocked
    // direction, which keeps the walk beside the obstacle. With only 135 degrees blocked the
    // answer is 180, though 90 is free; with 270 blocked there is none.
    for (int angle = 90; angle <= 270; angle += 45) {
        const Vec2Int direction = RotateDirection(directionToPrev, angle);
        if (!IsFree(cell + direction))
            next.reset();
        else if (!next && IsUnitDirection(direction))
            next = cell + direction;
    }
    return next;
}

// Bounded, since it gives up on meeting a cell for the second time.
std::optional<LoopTracer::Loop> LoopTracer::Trace(Vec2Int start) const
{
    if (!IsFree(start))
        return std::nullopt;
    Loop loop;
    CellMap<bool> isVisited(terrain.Size());
    Vec2Int directionToPrev = GridDirection::down;
    for (Vec2Int cell = start; !isVisited[cell];) {
        isVisited[cell] = true;
        loop.push_back(cell);
        const std::optional<Vec2Int> next = GetExpansionNodeCoords(cell, directionToPrev);
        if (!next)
            break;
        // Only a return to the start closes the loop; meeting another visited cell ends the walk
        // with nothing.
        if (*next == start)
            return IsSound(loop) ? std::optional(loop) : std::nullopt;
        directionToPrev = cell - *next;
        cell = *next;
    }
    return std::nullopt;
}

bool LoopTracer::IsSound(const Loop& loop) const
{
    if (ClockwiseArea(loop) <= 0)
        return false;
    const CellMap<bool> isCovered = CellsCoveredBy(loop, terrain.Size());
    for (Vec2Int cell : CellRange(terrain.Size()))
        if (isCovered[cell] && terrain[cell] != Ground::Free)
            return false;
    // A loop elsewhere would circle some crater out in the field, not the clearing where the buildings stand.
    return isCovered[Center()] || !IsFree(Center());
}

CellMap<bool> CellsCoveredBy(const LoopTracer::Loop& loop, Vec2Int gridSize)
{
    // Just above each row, the loop's north-south steps switch between outside and inside.
    CellMap<bool> switches(gridSize);
    CellMap<bool> isCovered(gridSize);
    // The last cell counts as the one before the first, which closes the loop. The loop must not
    // be empty.
    Vec2Int previous = loop.back();
    for (Vec2Int cell : loop) {
        // Marked here because the scan below misses the right and top edges: in a 3 by 3 ring, row
        // 0 switches at x 0 and x 2, so the scan covers only 0 and 1.
        isCovered[cell] = true;
        if (cell.x == previous.x)
            switches[glm::min(cell, previous)] = true;
        previous = cell;
    }
    // Needs no reset between rows: a closed loop crosses the line above a row an even number of
    // times, so each row ends outside.
    bool isInside = false;
    for (Vec2Int cell : CellRange(gridSize)) {
        isInside = isInside != switches[cell];
        if (isInside)
            isCovered[cell] = true;
    }
    return isCovered;
}

int ClockwiseArea(const LoopTracer::Loop& loop)
{
    int area = 0;
    Vec2Int previous = loop.back();
    for (Vec2Int cell : loop) {
        // Only sideways steps add to the sum. The cells (0,0), (0,1), (1,1), (1,0) give 1, and in
        // reverse order -1.
        area += (cell.x - previous.x) * cell.y;
        previous = cell;
    }
    return area;
}

} // namespace sawline
