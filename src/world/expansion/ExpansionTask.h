#pragma once

#include "world/expansion/CollectablesTransfer.h"
#include "world/expansion/ExpansionArea.h"
#include "world/expansion/TrackSection.h"

#include <vector>

namespace sawline {

// One rerouting of the loop: a new path from one of its nodes to a later one. It is planned in full before anything
// changes. Many are planned each frame, so one object serves for them all and keeps its lists.
class ExpansionTask {
public:
    explicit ExpansionTask(GridGeneric& grid) : grid(grid) {}

    // Replaces the plan by one for that area. False, with an empty plan, when the area is not due or no path through
    // it keeps the loop whole.
    bool Plan(const ExpansionArea& origin);

    int Complexity() const { return static_cast<int>(destructions.size()); }

    // Every node that the plan relinks or removes must lie beside an area that is due and clear of the boxes,
    // and the plan must not enclose an obstacle.
    bool IsExecutable(std::span<const BoundingBox2D> blockedAreas) const;

    // A short cut across the mouth of a wide bay would leave a lone tile in it out of the saws' reach for good.
    bool EnclosesObstacle() const;

    // Carries the plan out and empties it. Gives a node of the new path, or null when there was no plan.
    TrackNode* Execute();

private:
    void GenerateAdditionTasks(const ExpansionArea& origin);
    std::span<TrackNode* const> GetNeighboringTrackNodes();
    bool GenerateConfigurationTasks(const TrackSection& section);
    std::optional<Vec2Int> NextCellOfPath(Vec2Int cell, Vec2Int back) const;
    void FilterAdditionTasks();
    void GenerateDestructionTasks(const TrackSection& section);
    bool IsCutOff(Vec2Int cell) const;
    void Clear();

    GridGeneric& grid;
    std::vector<Vec2Int> additions;    // the cells that get a node
    std::vector<Vec2Int> path;         // each cell is linked to the next
    std::vector<Vec2Int> destructions; // the nodes that the path leaves out, in loop order

    std::vector<TrackNode*> neighbors;
    RingQueue<TrackSection> sections;
    CollectablesTransfer transfer;
};

} // namespace sawline
