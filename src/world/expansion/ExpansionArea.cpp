/*
 * Works out which two cells lie to the left of one edge of the loop and judges whether the track
 * can move onto them. The constructor reads the origin's links once and keeps coordinates, not
 * objects, so later queries see whatever stands in the grid by then. Changed links do not reach an
 * existing area; Evaluate builds a new one from them.
 */
#include "world/expansion/ExpansionArea.h"

#include "core/grid/GridDirections.h"
#include "world/track/TrackNode.h"

namespace sawline {

ExpansionArea::ExpansionArea(const TrackNode& origin, ExpansionAreaType type)
    : grid(&origin.grid), originTileCoords(origin.coords), type(type)
{
    const auto onLand = [&](Vec2Int cell) {
        return grid->IsInsideGrid(cell) && !grid->Find<EnvironmentTile>(cell) ? std::optional(cell) : std::nullopt;
    };
    const bool isForward = type == ExpansionAreaType::Forward;
    // Both ends of an edge lead to the same pair. For a link from (3, 2) to (4, 2), travel is (1,
    // 0) either way, and the backward cell is (3, 3) and the forward one (4, 3).
    const Vec2Int travel = isForward ? origin.DirectionToNextNode() : -origin.DirectionToPrevNode();
    const Vec2Int besideOrigin = origin.coords + PerpendicularLeft(travel);
    backwardTileCoords = onLand(isForward ? besideOrigin : besideOrigin - travel);
    forwardTileCoords = onLand(isForward ? besideOrigin + travel : besideOrigin);
}

GridObject* ExpansionArea::OriginTile() const
{
    return TileAt(originTileCoords);
}

GridObject* ExpansionArea::TileAt(std::optional<Vec2Int> coords) const
{
    return coords ? grid->GetGridObject(*coords) : nullptr;
}

ExpansionStatus ExpansionArea::Status() const
{
    GridObject* backward = BackwardTile();
    GridObject* forward = ForwardTile();
    // Two track tiles leave no cell to grow into. A missing cell or a vanished origin rules the
    // area out as well.
    if (!backward || !forward || (As<TrackNode>(backward) && As<TrackNode>(forward)) || !As<TrackNode>(OriginTile()))
        return ExpansionStatus::Impossible;
    const auto isOpen = [](GridObject* tile) { return As<EmptyTile>(tile) || As<TrackNode>(tile); };
    return isOpen(backward) && isOpen(forward) ? ExpansionStatus::Required : ExpansionStatus::Possible;
}

std::optional<ExpansionArea> ExpansionArea::Evaluate() const
{
    // The lookup goes by coordinates, so a node placed there later also counts as the origin.
    const TrackNode* origin = As<TrackNode>(OriginTile());
    return origin ? std::optional(ExpansionArea(*origin, type)) : std::nullopt;
}

bool ExpansionArea::Intersects(const BoundingBox2D& box) const
{
    return box.Includes(originTileCoords) || (backwardTileCoords && box.Includes(*backwardTileCoords)) ||
           (forwardTileCoords && box.Includes(*forwardTileCoords));
}

bool ExpansionArea::operator==(const ExpansionArea& other) const
{
    return (backwardTileCoords == other.backwardTileCoords && forwardTileCoords == other.forwardTileCoords) ||
           (backwardTileCoords == other.forwardTileCoords && forwardTileCoords == other.backwardTileCoords);
}

std::array<ExpansionArea, 2> ExpansionAreasOf(const TrackNode& node)
{
    return {ExpansionArea(node, ExpansionAreaType::Backward), ExpansionArea(node, ExpansionAreaType::Forward)};
}

} // namespace sawline
