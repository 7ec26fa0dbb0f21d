/*
 * Grows areas of edge-connected cells and merges them when a new cell joins them up. Every
 * addition ends in ForceInclude, which keeps the cell list, the lookup set, the ring of bordering
 * cells and the bounds in step. Asking whether a cell touches a group is therefore one set lookup,
 * not a scan.
 */
#include "world/track/TilesGroup.h"

#include "world/grid/CellRange.h"

#include <algorithm>

namespace sawline {

bool TilesGroup::IsNeighbor(const TilesGroup& other) const
{
    return std::ranges::any_of(other.tiles, [&](Vec2Int cell) { return Borders(cell); });
}

bool TilesGroup::IsOutOfBounds(int minX, int maxX, int minY, int maxY) const
{
    return !bounds.IsEmpty() &&
           (*bounds.left < minX || *bounds.right > maxX || *bounds.bottom < minY || *bounds.top > maxY);
}

bool TilesGroup::TryInclude(Vec2Int cell)
{
    if (!tiles.empty() && !Borders(cell))
        return false;
    ForceInclude(cell);
    return true;
}

bool TilesGroup::TryInclude(const TilesGroup& other)
{
    // An empty group has no border, so IsNeighbor would refuse everything; it takes the other
    // group whole instead. Two empty groups give false.
    const bool startsFromOther = tiles.empty() && !other.tiles.empty();
    if (!startsFromOther && !IsNeighbor(other))
        return false;
    for (Vec2Int cell : other.tiles)
        ForceInclude(cell);
    return true;
}

void TilesGroup::ForceInclude(Vec2Int cell)
{
    // A repeated cell stops here, so the list holds no duplicates.
    if (!members.insert(cell).second)
        return;
    tiles.push_back(cell);
    border.erase(cell);
    bounds.Encapsulate(cell.x, cell.y);
    for (Vec2Int offset : edgeNeighbors)
        if (!Contains(cell + offset))
            border.insert(cell + offset);
}

// With the groups {(0,0)} and {(2,0)}, the cell (1,0) joins the first, and the second is then
// merged into it and erased. Going from the back keeps taker valid, since erasing moves only what
// comes later.
void ExpandDmageableGroups(std::vector<TilesGroup>& groups, Vec2Int cell)
{
    const auto taker = std::ranges::find_if(groups, [&](TilesGroup& group) { return group.TryInclude(cell); });
    if (taker == groups.end()) {
        groups.emplace_back(cell);
        return;
    }
    // The groups were apart until now, so only a later one that touches the new cell can join.
    for (auto other = groups.end() - 1; other != taker; --other)
        if (other->Borders(cell) && taker->TryInclude(*other))
            other = groups.erase(other);
}

} // namespace sawline
