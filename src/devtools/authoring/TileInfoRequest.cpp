/*
 * Writes a cell's contents to the log. One line names the kind of tile, then more follow for a
 * resource tile or a track node, each found by a typed lookup. Every line repeats the cell, so the
 * lines of one request can be matched.
 */
#include "devtools/authoring/TileInfoRequest.h"

#include "engine/math/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline::TileInfoRequest {

namespace {

std::string CellText(Vec2Int cell)
{
    return fmt::format("({}, {})", cell.x, cell.y);
}

TileType TypeOf(GridObject* object)
{
    // The first match wins, and an object of none of these types counts as Base.
    if (As<EmptyTile>(object))
        return TileType::Empty;
    if (As<TrackNode>(object))
        return TileType::Track;
    return As<ResourceTile>(object) ? TileType::Resource : TileType::Base;
}

} // namespace

void RequestInfo(const GridGeneric& grid, Vec2Int tileCoords)
{
    // One coordinate of -1 is enough to stop, before the grid is asked for the cell.
    if (tileCoords.x == -1 || tileCoords.y == -1)
        return;
    const std::string cell = CellText(tileCoords);
    Log::Message(fmt::format("Tile {0} is {1}", cell, ToText(TypeOf(grid.GetGridObject(tileCoords)))));

    if (const ResourceTile* tile = grid.Find<ResourceTile>(tileCoords)) {
        // A resource tile may have no visual; only the name line is then left out.
        if (tile->Visual())
            Log::Message(fmt::format("Tile {0} name <{1}>", cell, tile->Visual()->GetTransform().Object().name));
        Log::Message(fmt::format("Tile {0} hp <{1}>", cell, ToText(tile->MaxHp())));
        Log::Message(fmt::format("Tile {0} price <{1}>", cell, ToText(tile->CollectablePrice)));
    }
    if (const TrackNode* node = grid.Find<TrackNode>(tileCoords)) {
        // The node gives a step, not a cell, so the two are added: from (4, 2), a step of (-1, 0)
        // leads to (3, 2).
        Log::Message(
            fmt::format("Tile's {0} previous node is {1}", cell, CellText(tileCoords + node->DirectionToPrevNode())));
        Log::Message(
            fmt::format("Tile's {0} next node is {1}", cell, CellText(tileCoords + node->DirectionToNextNode())));
        Log::Message(fmt::format("Tile's {0} direction is {1}", cell, CellText(node->Direction())));
    }
}

} // namespace sawline::TileInfoRequest
