/*
 * Derives the number of columns and rows, then places each cell by its index.
 */
#include "engine/canvas/layout/GridLayout.h"

namespace sawline {

void GridLayout::Arrange(std::span<RectTransform* const> cells)
{
    RectTransform& rect = GetRect();
    const Vec2 pitch = cellSize + spacing;
    const float width = rect.Size().x - padding.Size().x;
    constexpr float rounding = 0.001f;
    // The last column needs no gap, hence the extra spacing: 320 wide with cells of 100 and gaps
    // of 10 gives 330 / 110 = 3. The rounding term saves such an exact fit from float error.
    const int perRow = columns > 0 ? columns : std::max(FloorToInt((width + spacing.x) / pitch.x + rounding), 1);
    const int rows = CeilToInt(static_cast<double>(cells.size()) / perRow);
    const Vec2 block = glm::max(Vec2(perRow, rows) * pitch - spacing, Vec2(0));
    if (fitsContent)
        rect.SetHeight(block.y + padding.Size().y);

    // Read after SetHeight, since that changes the rectangle.
    const Rect room = padding.Shrink(rect.LocalRect());
    const Vec2 upperLeft(room.Center().x - block.x / 2, room.max.y);
    int index = 0;
    for (RectTransform* cell : cells) {
        cell->SetSize(cellSize);
        PlaceCell(*cell, upperLeft + Vec2(index % perRow, -(index / perRow)) * pitch);
        ++index;
    }
}

} // namespace sawline
