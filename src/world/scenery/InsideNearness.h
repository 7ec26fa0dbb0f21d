#pragma once

#include "world/scenery/CellMask.h"

namespace sawline {

// How near each point of the ground lies to the inside of the loop, as the floor shader paints it: the highest of
// four filtered reads of the inside mask, three quarters of a cell towards each corner, which widens the painted area
// by the ring of rails. It is worked out here, a few texels a cell, so that the shader reads it once a pixel instead
// of four times.
class InsideNearness {
public:
    static constexpr int texelsPerCell = 4;

    explicit InsideNearness(Vec2Int cells);

    // Works the texels out anew that the inside's cells within the box (first and last included) reach.
    void Update(const CellMask& inside, Vec2Int first, Vec2Int last);

    const std::shared_ptr<Texture> texture;
};

} // namespace sawline
