#pragma once

#include "core/grid/BoundingBox2D.h"

#include <array>
#include <optional>

namespace sawline {

class GridGeneric;
class GridObject;
class TrackNode;

// Which edge of its origin node an area lies beside: the one to the previous node or the one to the next.
enum class ExpansionAreaType { Backward, Forward };

enum class ExpansionStatus {
    Possible, // once its tiles are mined
    Required,
    Impossible,
};

// The two cells on the left of one edge of the loop: the smallest step by which the loop can move outward.
class ExpansionArea {
public:
    ExpansionArea(const TrackNode& origin, ExpansionAreaType type);

    // What stands in the cells now. Water and the outside of the grid give null.
    GridObject* OriginTile() const;
    GridObject* BackwardTile() const { return TileAt(backwardTileCoords); }
    GridObject* ForwardTile() const { return TileAt(forwardTileCoords); }
    ExpansionAreaType Type() const { return type; }

    ExpansionStatus Status() const;
    bool IsRequired() const { return Status() == ExpansionStatus::Required; }

    // The area of the same node as it is linked now; none when the node is gone.
    std::optional<ExpansionArea> Evaluate() const;

    bool Intersects(const BoundingBox2D& box) const;

    // Only the two cells count, in either order: both nodes of an edge give the same area.
    bool operator==(const ExpansionArea& other) const;

private:
    GridObject* TileAt(std::optional<Vec2Int> coords) const;

    const GridGeneric* grid;
    Vec2Int originTileCoords;
    std::optional<Vec2Int> backwardTileCoords;
    std::optional<Vec2Int> forwardTileCoords;
    ExpansionAreaType type;
};

// Both areas of a node, the backward one first.
std::array<ExpansionArea, 2> ExpansionAreasOf(const TrackNode& node);

} // namespace sawline
