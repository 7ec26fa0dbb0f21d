/*
 * Measures the line of cells, fits its own rectangle if asked, then places the cells one after
 * another along the flow.
 */
#include "engine/canvas/layout/LinearLayout.h"

namespace sawline {

void LinearLayout::Arrange(std::span<RectTransform* const> cells)
{
    const int along = flow == Flow::Row ? 0 : 1;
    // Starts one gap short, as n cells have n - 1 gaps: three cells of 50 with gaps of 10 give
    // 170.
    float length = cells.empty() ? 0 : -spacing;
    for (const RectTransform* cell : cells)
        length += cell->Size()[along] + spacing;

    RectTransform& rect = GetRect();
    if (fitsContent && flow == Flow::Row)
        rect.SetWidth(length + padding.Size().x);
    else if (fitsContent)
        rect.SetHeight(length + padding.Size().y);

    // Distances here run right and down from the upper left corner.
    const Rect room = padding.Shrink(rect.LocalRect());
    // Alignment counts upwards but distances run down, so y is flipped. Centred in a room of 200,
    // a line of 170 starts at 15.
    const Vec2 share(alignment.x, 1 - alignment.y);
    float distance = (room.Size()[along] - length) * share[along];
    for (RectTransform* cell : cells) {
        const Vec2 size = cell->Size();
        Vec2 offset = (room.Size() - size) * share;
        offset[along] = distance;
        PlaceCell(*cell, {room.min.x + offset.x, room.max.y - offset.y});
        distance += size[along] + spacing;
    }
}

} // namespace sawline
