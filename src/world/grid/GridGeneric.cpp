/*
 * Fills the field with empty tiles and swaps single objects in, keeping the count of each kind in
 * step with the cells.
 */
#include "world/grid/GridGeneric.h"

namespace sawline {

GridGeneric::GridGeneric(int width, int height) : gridArray({width, height})
{
    for (Vec2Int cell : CellRange(Size()))
        gridArray[cell] = MakePooled<EmptyTile>(*this, cell);
    uniqueEntries[static_cast<size_t>(CellKind::Empty)] = width * height;
}

void GridGeneric::SetGridObject(std::shared_ptr<GridObject> value)
{
    if (!IsInsideGrid(value->coords))
        return;
    // Holding the old object here keeps it alive until the listeners return, by which time cell
    // and counts already show the new one.
    const std::shared_ptr<GridObject> previous = std::exchange(gridArray[value->coords], value);
    --uniqueEntries[static_cast<size_t>(previous->kind)];
    ++uniqueEntries[static_cast<size_t>(value->kind)];
    OnGridObjectChanged.Raise(*previous, *value);
}

} // namespace sawline
