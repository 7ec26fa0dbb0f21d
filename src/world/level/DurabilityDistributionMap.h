#pragma once

#include "engine/assets/Image.h"
#include "engine/math/Vector.h"

namespace sawline {

class GridGeneric;
struct SerializableTexture2D;

// The share of its hit points that each cell has left, as the alpha of one pixel per cell. This is how damage is saved.
class DurabilityDistributionMap {
public:
    // The empty map, to which every cell is untouched.
    DurabilityDistributionMap() = default;
    // A picture that cannot be decoded gives the empty map.
    explicit DurabilityDistributionMap(const SerializableTexture2D& picture);
    explicit DurabilityDistributionMap(const GridGeneric& grid);

    // The grid is the one that the map was made from.
    void UpdateTile(const GridGeneric& grid, Vec2Int cell);

    // 1 beyond the end of the picture.
    float GetDurability(Vec2Int cell) const;

    SerializableTexture2D Serialize() const;

    // Rounds down, so a tile with less than 1/255 left is gone after a restart.
    static Pixel DurabilityToColor32(double hp, double maxHp);

private:
    static constexpr Pixel voidColor{0, 0, 0, 0};

    Image map;
};

} // namespace sawline
