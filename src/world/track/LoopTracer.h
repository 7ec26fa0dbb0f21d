#pragma once

#include "world/grid/CellMap.h"

#include <cstdint>
#include <optional>

namespace sawline {

class TilesGroup;

enum class Ground : uint8_t { Free, Damageable, Water };

// Finds the loop of a field: clockwise along the edge of the free ground, with every obstacle outside it.
// An island is tied to the nearest obstacle by a line of locked cells, so the loop runs out along it and back.
class LoopTracer {
public:
    using Loop = std::vector<Vec2Int>; // in the order of travel

    explicit LoopTracer(CellMap<Ground> terrain);

    // None when no free cell is the start of a sound loop.
    std::optional<Loop> FindLoop() const;

    Vec2Int Center() const { return terrain.Size() / 2; }
    bool IsLocked(Vec2Int cell) const { return locked.Holds(cell, true); }
    Vec2Int GetStartNodeCoords() const;

    // The next cell of a trace: the leftmost turn that leaves the way back room on its right.
    std::optional<Vec2Int> GetExpansionNodeCoords(Vec2Int cell, Vec2Int directionToPrev) const;

private:
    // The way from an island to another obstacle.
    struct Crossing {
        Vec2Int from;
        Vec2Int direction;
        int distance;
    };

    CellMap<bool> GetLockedTiles() const;
    std::vector<TilesGroup> FindIslands() const;
    Crossing FindNearestShore(const TilesGroup& island, const CellMap<bool>& isOnIsland) const;
    bool IsFree(Vec2Int cell) const { return terrain.Holds(cell, Ground::Free) && !IsLocked(cell); }
    std::optional<Loop> Trace(Vec2Int start) const;
    bool IsSound(const Loop& loop) const;

    CellMap<Ground> terrain;
    CellMap<bool> locked;
};

// Marks the cells of a loop that touches no cell twice, and all that it encloses.
CellMap<bool> CellsCoveredBy(const LoopTracer::Loop& loop, Vec2Int gridSize);

// The area inside the line through the loop's cells: positive when it runs clockwise.
int ClockwiseArea(const LoopTracer::Loop& loop);

} // namespace sawline
