/*
 * Turns the hit points of a grid's tiles into a picture and reads them back as shares from 0 to 1.
 * A map starts empty, from a saved picture or from a grid, and UpdateTile refreshes single cells.
 */
#include "world/level/DurabilityDistributionMap.h"

#include "persistence/cache/SerializableTexture2D.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/IDamageable.h"

namespace sawline {

DurabilityDistributionMap::DurabilityDistributionMap(const SerializableTexture2D& picture)
    : map(picture.ToImage().value_or(Image()))
{
}

DurabilityDistributionMap::DurabilityDistributionMap(const GridGeneric& grid) : map(grid.Width(), grid.Height())
{
    for (Vec2Int cell : CellRange(grid.Size()))
        UpdateTile(grid, cell);
}

void DurabilityDistributionMap::UpdateTile(const GridGeneric& grid, Vec2Int cell)
{
    const IDamageable* tile = grid.GetGridObject(cell)->AsDamageable();
    // A cell without a damageable tile gets alpha 0, the same as a destroyed one.
    map.At(cell.x, cell.y) = tile ? DurabilityToColor32(tile->Hp(), tile->MaxHp()) : voidColor;
}

float DurabilityDistributionMap::GetDurability(Vec2Int cell) const
{
    // Pixels lie row by row: at width 10, cell (3, 2) has index 23.
    const size_t index = cell.x + cell.y * map.Width();
    return index < map.Pixels().size() ? map.Pixels()[index].a / 255.0f : 1;
}

SerializableTexture2D DurabilityDistributionMap::Serialize() const
{
    return SerializableTexture2D(map);
}

Pixel DurabilityDistributionMap::DurabilityToColor32(double hp, double maxHp)
{
    const auto fraction = static_cast<float>(Clamp(hp / maxHp, 0.0, 1.0));
    // Half the hit points give 127.5, stored as 127.
    return {0, 0, 0, static_cast<uint8_t>(TruncateToInt(fraction * 255))};
}

} // namespace sawline
