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

// A column of the reference width in the middle of the parent, between these distances from its top and bottom.
Place ItemGridPlace(float top, float bottom);

ItemGrid AddItemGrid(Parent parent, std::string name, const Place& place);

} // namespace sawline
