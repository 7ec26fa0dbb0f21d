#pragma once

#include "world/grid/CellMap.h"

namespace sawline {

// The rounded outline of an island, in x and z, a little outside its cells. It runs clockwise seen from above.
class Coastline {
public:
    // The land is one piece without ponds; of any other, the piece with the lowest row is outlined.
    explicit Coastline(const CellMap<bool>& isLand);

    const std::vector<Vec2>& Points() const { return points; }
    Vec2 OutwardsAt(size_t index) const;

    // The distance to the coast at the middle of each texel of an area, up to `reach`.
    CellMap<float> DistanceMap(Rect area, int texelsPerCell, float reach) const;

private:
    void Smooth();

    std::vector<Vec2> points;
};

} // namespace sawline
