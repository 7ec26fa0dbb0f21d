#pragma once

#include "engine/canvas/layout/Layout.h"

namespace sawline {

// Gives its children one size and sets them in rows from the top left. The columns are centred as a block.
class GridLayout : public Layout {
public:
    explicit GridLayout(Vec2 cellSize, Vec2 spacing = {}) : cellSize(cellSize), spacing(spacing) {}

    Vec2 cellSize;
    Vec2 spacing;
    Insets padding;
    int columns = 0; // 0 for as many as fit

    // Makes its own rectangle as high as the rows.
    bool fitsContent = false;

private:
    void Arrange(std::span<RectTransform* const> cells) override;
};

} // namespace sawline
