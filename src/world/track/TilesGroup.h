#pragma once

#include "core/grid/BoundingBox2D.h"

#include <unordered_set>
#include <vector>

namespace sawline {

// An area of cells that hang together by their edges.
class TilesGroup {
public:
    TilesGroup() = default;
    explicit TilesGroup(Vec2Int cell) { ForceInclude(cell); }

    // In the order in which they joined.
    const std::vector<Vec2Int>& Tiles() const { return tiles; }
    bool Contains(Vec2Int cell) const { return members.contains(cell); }
    bool Borders(Vec2Int cell) const { return border.contains(cell); }
    bool IsNeighbor(const TilesGroup& other) const;
    bool IsOutOfBounds(int minX, int maxX, int minY, int maxY) const;

    // These take only what touches the group, or anything while it is empty.
    bool TryInclude(Vec2Int cell);
    bool TryInclude(const TilesGroup& other);
    void ForceInclude(Vec2Int cell);

private:
    std::vector<Vec2Int> tiles;
    std::unordered_set<Vec2Int> members;
    std::unordered_set<Vec2Int> border;
    BoundingBox2D bounds;
};

// Adds the cell to the first group that it touches, and merges the groups that it connects.
void ExpandDmageableGroups(std::vector<TilesGroup>& groups, Vec2Int cell);

} // namespace sawline
