/*
 * Keeps the textures from which the platform's material tells cleared ground inside the loop from
 * occupied cells. Setup paints the first state, and after that each change of a grid object
 * updates the masks. The inner area only grows: cells are painted by a flood through empty tiles
 * and are not cleared again.
 */
#include "world/scenery/FloorController.h"

#include "core/grid/GridDirections.h"
#include "engine/render/MeshRenderer.h"
#include "world/level/GridCreator.h"
#include "world/track/TrackNode.h"

namespace sawline {

void FloorController::Setup()
{
    GridGeneric& levelGrid = gridCreator->Grid();
    grid = &levelGrid;
    GenerateDirtMask();
    levelGrid.OnGridObjectChanged.Subscribe(*this, &FloorController::UpdateDirtMask);
    // The masks exist only after GenerateDirtMask, so the textures cannot be bound earlier.
    platformRenderer->propertyBlock.SetTexture("_DistributionTex", innerArea->texture);
    platformRenderer->propertyBlock.SetTexture("_NearnessTex", nearness->texture);
    platformRenderer->propertyBlock.SetTexture("_OccupancyTex", occupiedCells->texture);
}

void FloorController::GenerateDirtMask()
{
    innerArea.emplace(grid->Size());
    nearness.emplace(grid->Size());
    occupiedCells.emplace(grid->Size());
    for (Vec2Int cell : CellRange(grid->Size()))
        occupiedCells->Set(cell, grid->GetGridObject(cell)->AsDamageable());

    for (Vec2Int cell : CellRange(grid->Size())) {
        const TrackNode* node = grid->Find<TrackNode>(cell);
        // Only a straight node has one clear inner side, which is taken to be on the right of its
        // direction.
        if (!node || !node->SingleAxisDirection())
            continue;
        const Vec2Int inwards = cell + PerpendicularRight(node->Direction());
        // One start is enough, as the flood reaches all empty tiles connected to it. Other pockets
        // wait until a change joins them.
        if (grid->Find<EmptyTile>(inwards))
            return PaintInnerArea(inwards);
    }
}

void FloorController::UpdateDirtMask(GridObject& /*previous*/, GridObject& current)
{
    const Vec2Int cell = current.coords;
    occupiedCells->Set(cell, current.AsDamageable());

    const auto isPaintedNeighbor = [&](Vec2Int offset) { return IsPainted(cell + offset); };
    // An empty tile that touches no painted one stays unpainted. Once a cell between it and the
    // inner area is emptied, the flood from there takes in the whole pocket.
    if (!IsPainted(cell) && As<EmptyTile>(&current) && std::ranges::any_of(edgeNeighbors, isPaintedNeighbor))
        PaintInnerArea(cell);
}

void FloorController::PaintInnerArea(Vec2Int start)
{
    innerArea->Set(start, true);
    tilesCoordsQueue.assign(1, start);
    // The loop goes by index because push_back may move the elements. Cells stay in the list,
    // which afterwards holds all that were painted in this call.
    for (size_t next = 0; next < tilesCoordsQueue.size(); ++next) {
        for (Vec2Int offset : edgeNeighbors) {
            const Vec2Int neighbor = tilesCoordsQueue[next] + offset;
            if (!IsPainted(neighbor) && grid->Find<EmptyTile>(neighbor)) {
                // Painted when queued and not when visited, so no cell enters the queue twice.
                innerArea->Set(neighbor, true);
                tilesCoordsQueue.push_back(neighbor);
            }
        }
    }

    // The corners of the box round the new cells: (3, 2), (4, 2) and (4, 5) give (3, 2) and (4,
    // 5).
    Vec2Int first = start;
    Vec2Int last = start;
    for (Vec2Int cell : tilesCoordsQueue) {
        first = glm::min(first, cell);
        last = glm::max(last, cell);
    }
    nearness->Update(*innerArea, first, last);
}

} // namespace sawline
