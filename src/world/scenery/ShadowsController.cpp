/*
 * Turns on shadows for the resource tiles around track nodes: for the whole grid at the first
 * frame and on SetupOverride, and around a single node when a grid change brings one. Nothing here
 * turns them off again.
 */
#include "world/scenery/ShadowsController.h"

#include "core/log/LogSystem.h"
#include "world/level/GridCreator.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {
constexpr int radius = 2;
}

void ShadowsController::OnFirstFrame()
{
    gridCreator->Grid().OnGridObjectChanged.Subscribe(*this, &ShadowsController::OnGridUpdate);
    EnableShadowsAroundTrack();
}

// Every node is looked up in the grid, so no loop can miss the start of a walk.
void ShadowsController::EnableShadowsAroundTrack()
{
    const GridGeneric& grid = gridCreator->Grid();
    for (Vec2Int cell : CellRange(grid.Size())) {
        const TrackNode* node = grid.Find<TrackNode>(cell);
        if (!node)
            continue;
        EnableShadowsAroundTile(cell);
        if (!node->NextNode())
            LogSystem::LogVector2(cell, "Shadows empty next node coords:", LogColor::White, LogCategory::Undefined);
    }
}

void ShadowsController::EnableShadowsAroundTile(Vec2Int cell)
{
    // Offsets run from 0 to 4 and lose 2, so cell (7, 3) covers 5 to 9 by 1 to 5. Near the edge
    // this asks for cells outside the grid too.
    for (Vec2Int offset : CellRange(Vec2Int(2 * radius + 1)))
        if (const ResourceTile* tile = gridCreator->Grid().Find<ResourceTile>(cell + offset - radius))
            tile->Visual()->EnableShadows();
}

void ShadowsController::OnGridUpdate(GridObject& /*previous*/, GridObject& current)
{
    if (As<TrackNode>(&current))
        EnableShadowsAroundTile(current.coords);
}

} // namespace sawline
