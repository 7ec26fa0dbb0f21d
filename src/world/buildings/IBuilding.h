#pragma once

#include "core/grid/BoundingBox2D.h"
#include "core/grid/Ray2DInt.h"
#include "engine/math/OrderedSet.h"
#include "world/expansion/ExpansionArea.h"

namespace sawline {

// The ground that a building takes. The areas and boxes are empty while it has no place.
class IBuilding {
public:
    // Those of the track beside it, which moves only when all of them can.
    virtual const OrderedSet<ExpansionArea>& ExpansionAreas() const = 0;

    // The cells that it covers, the track's row included, and their mirror image across the track.
    virtual BoundingBox2D InnerBoundingBox() const = 0;
    virtual BoundingBox2D OuterBoundingBox() const = 0;

    // The way that it moves as the loop grows.
    virtual Ray2DInt Ray() const = 0;

protected:
    ~IBuilding() = default;
};

} // namespace sawline
