/*
 * Works out the cell size from the panel's width, less gaps, padding and a little slack.
 */
#include "items/widgets/GridSizeController.h"

#include "core/log/LogSystem.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr float gapsInRow = 3;
constexpr float slackPerCell = 5;

} // namespace

void GridSizeController::UpdateGridSize()
{
    // A stretched panel's size delta is negative: a canvas of 1080 and a delta of -120 give 960.
    const float width = canvasScalerTransform ? canvasScalerTransform->Size().x + panelTransform->SizeDelta().x
                                              : panelTransform->Size().x;
    const float spacing = Round(layoutGroup->spacing.x * gapsInRow);
    const float padding = layoutGroup->padding.Size().x;
    // With a width of 960, spacing of 30, padding of 40 and four cells: 890 / 4 - 5 = 217.5.
    cellSize = (width - (spacing + padding)) / static_cast<float>(itemsInRowCount) - slackPerCell;
    layoutGroup->cellSize = Vec2(cellSize);

    if (isDebugable)
        for (const std::string& line : {fmt::format("Size {0}", width), fmt::format("Spacing {0}", spacing),
                                        fmt::format("Padding {0}", padding), fmt::format("CellSize {0}", cellSize)})
            LogSystem::Log(line, LogCategory::Undefined);
}

} // namespace sawline
