/*
 * Plans a detour of the loop through the empty cells of one area and carries it out on demand.
 * Plan works in a fixed order: the new cells decide which stretch of track is affected, the path
 * is traced from one end of it to the other, and only then is it known which new cells go unused
 * and which old nodes drop out. The checks follow the links as they were before the change, so
 * they belong between Plan and Execute, which empties the plan.
 */
#include "world/expansion/ExpansionTask.h"

#include "core/grid/GridDirections.h"
#include "core/helpers/Lists.h"
#include "world/track/TrackNode.h"

namespace sawline {

bool ExpansionTask::Plan(const ExpansionArea& origin)
{
    Clear();
    if (!origin.IsRequired())
        return false;

    GenerateAdditionTasks(origin);
    const TrackSection section = GetTrackSection(GetNeighboringTrackNodes(), sections);
    const bool hasPath = GenerateConfigurationTasks(section);
    FilterAdditionTasks();
    // Without a new node the loop would not grow, and the collectables of removed nodes would have nowhere to go.
    if (!hasPath || additions.empty()) {
        Clear();
        return false;
    }
    GenerateDestructionTasks(section);
    return true;
}

void ExpansionTask::GenerateAdditionTasks(const ExpansionArea& origin)
{
    for (GridObject* tile : {origin.BackwardTile(), origin.ForwardTile()})
        if (As<EmptyTile>(tile))
            additions.push_back(tile->coords);
}

// Two adjacent cells have no edge neighbour in common, so no node is listed twice. The span points
// into the member list and holds only until the next call.
std::span<TrackNode* const> ExpansionTask::GetNeighboringTrackNodes()
{
    neighbors.clear();
    for (Vec2Int cell : additions)
        grid.VisitNeighborsOfType<TrackNode>(cell, false, [&](TrackNode& node) { neighbors.push_back(&node); });
    return neighbors;
}

// Bounded, since it gives up on meeting a cell for the second time.
bool ExpansionTask::GenerateConfigurationTasks(const TrackSection& section)
{
    path.push_back(section.firstNode->coords);
    Vec2Int back = section.firstNode->DirectionToPrevNode();
    while (path.back() != section.lastNode->coords) {
        const std::optional<Vec2Int> next = NextCellOfPath(path.back(), back);
        if (!next || Contains(path, *next))
            return false;
        // Seen from the new cell, this points to the one just left: a step from (2, 1) to (2, 2)
        // gives (0, -1).
        back = path.back() - *next;
        path.push_back(*next);
    }
    return true;
}

// Left, straight on or right: the path turns into the new cells whenever it can.
std::optional<Vec2Int> ExpansionTask::NextCellOfPath(Vec2Int cell, Vec2Int back) const
{
    // After a step to the right, back is (-1, 0), and the tries go up, right and down. A track
    // node qualifies even if it is not linked to this cell.
    for (Vec2Int direction : {PerpendicularRight(back), -back, PerpendicularLeft(back)})
        if (Contains(additions, cell + direction) || grid.Find<TrackNode>(cell + direction))
            return cell + direction;
    return std::nullopt;
}

void ExpansionTask::FilterAdditionTasks()
{
    std::erase_if(additions, [&](Vec2Int cell) { return !Contains(path, cell); });
}

void ExpansionTask::GenerateDestructionTasks(const TrackSection& section)
{
    // If the path still runs through the old second node, nothing is removed. When a new node at
    // (0, 1) cuts the corner (0, 0), (1, 0), (1, 1), the path skips (1, 0), and that is the one
    // removal.
    if (Contains(path, section.firstNode->NextNode()->coords))
        return;
    for (TrackNode* node = section.firstNode->NextNode(); node != section.lastNode; node = node->NextNode())
        destructions.push_back(node->coords);
}

bool ExpansionTask::IsExecutable(std::span<const BoundingBox2D> blockedAreas) const
{
    const auto isUsable = [&](const ExpansionArea& area) {
        return area.IsRequired() &&
               std::ranges::none_of(blockedAreas, [&](const BoundingBox2D& box) { return area.Intersects(box); });
    };
    const auto mayChange = [&](Vec2Int cell) {
        const TrackNode* node = grid.Find<TrackNode>(cell);
        // A cell without a node is one of the additions and has no links to protect. For a node,
        // one usable area out of its two is enough.
        return !node || std::ranges::any_of(ExpansionAreasOf(*node), isUsable);
    };
    return !path.empty() && std::ranges::all_of(path, mayChange) && std::ranges::all_of(destructions, mayChange) &&
           !EnclosesObstacle();
}

bool ExpansionTask::EnclosesObstacle() const
{
    // Needs a plan, as the box grows from the first cell of the path.
    Vec2Int min = path.front();
    Vec2Int max = min;
    for (const std::vector<Vec2Int>* cells : {&path, &destructions})
        for (Vec2Int cell : *cells) {
            min = glm::min(min, cell);
            max = glm::max(max, cell);
        }
    // The corners are both included: from (2, 3) to (4, 3) the size is (3, 1).
    for (Vec2Int offset : CellRange(max - min + 1)) {
        const Vec2Int cell = min + offset;
        if (!grid.Find<EmptyTile>(cell) && !grid.Find<TrackNode>(cell) && IsCutOff(cell))
            return true;
    }
    return false;
}

// Whether the cell lies between the new path and the old track: a ray to its left crosses the two an odd number of
// times.
bool ExpansionTask::IsCutOff(Vec2Int cell) const
{
    bool isBetween = false;
    const auto cross = [&](Vec2Int from, Vec2Int to) {
        // A vertical link counts only for its lower row: (2, 3) to (2, 4) is crossed from row 3,
        // not from row 4, so a ray never meets two links at their joint. A link that path and
        // track share flips the result twice and cancels out.
        if (from.x == to.x && from.x < cell.x && std::min(from.y, to.y) == cell.y)
            isBetween = !isBetween;
    };
    for (size_t i = 1; i < path.size(); ++i)
        cross(path[i - 1], path[i]);
    for (TrackNode* node = grid.Find<TrackNode>(path.front()); node->coords != path.back(); node = node->NextNode())
        cross(node->coords, node->NextNode()->coords);
    return isBetween;
}

TrackNode* ExpansionTask::Execute()
{
    if (path.empty())
        return nullptr;
    const auto nodeAt = [&](Vec2Int cell) -> TrackNode& { return *grid.Find<TrackNode>(cell); };

    // The nodes must stand before the linking, which looks them up by cell.
    for (Vec2Int cell : additions)
        grid.Place<TrackNode>(cell);
    for (size_t i = 1; i < path.size(); ++i)
        Link(nodeAt(path[i - 1]), nodeAt(path[i]));
    for (size_t i = 0; i < destructions.size(); ++i) {
        TrackNode& node = nodeAt(destructions[i]);
        // The new nodes take turns: with three removals and two additions the indices run 0, 1, 0.
        // Plan guarantees at least one addition, so the division is never by zero.
        transfer.TransferCollectables(node, nodeAt(additions[i % additions.size()]));
        node.Destroy();
    }

    TrackNode& added = nodeAt(additions.front());
    Clear();
    return &added;
}

void ExpansionTask::Clear()
{
    additions.clear();
    path.clear();
    destructions.clear();
}

} // namespace sawline
