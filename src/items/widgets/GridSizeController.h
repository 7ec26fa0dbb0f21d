#pragma once

#include "engine/canvas/layout/GridLayout.h"

namespace sawline {

// Sizes the square cells of a grid so that a row of them fills its panel.
class GridSizeController : public Component {
public:
    Ref<GridLayout> layoutGroup;
    Ref<RectTransform> panelTransform;
    // For a panel that is stretched over this canvas: its width then comes from the canvas and its own insets.
    Ref<RectTransform> canvasScalerTransform;
    int itemsInRowCount = 4;
    float cellSize = 0;
    bool isDebugable = false;

    void UpdateGridSize();
};

} // namespace sawline
