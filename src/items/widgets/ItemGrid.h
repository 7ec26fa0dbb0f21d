#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "items/widgets/GridSizeController.h"

namespace sawline {

// The scrolling grid that holds the items' cells on the inventory, merge and dismantle screens.
struct ItemGrid {
    RectTransform& well;
    ScrollView& scroll; // its content gets its height from a UIContentSizeFitter
    RectTransform& cells;
    GridSizeController& gridSizeController;
};

inline constexpr float itemGridWidth = 1032;

// A column of that width in the middle of the parent, between these distances from its top and bottom.
Place ItemGridPlace(float top, float bottom);

ItemGrid AddItemGrid(Parent parent, std::string name, const Place& place);

// Gives the grid a kind of UIContentSizeFitter that follows its cells.
template<class Fitter>
Fitter& AddContentFitter(const ItemGrid& grid)
{
    auto& fitter = grid.scroll.Object().Add<Fitter>();
    fitter.mainContent = grid.scroll.content;
    fitter.content = grid.cells;
    return fitter;
}

} // namespace sawline
