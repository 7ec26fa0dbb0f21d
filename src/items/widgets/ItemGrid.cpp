/*
 * Lays out a scrolling grid inside a sunken panel and wires up its sizer, whose UpdateGridSize is
 * left to the caller.
 */
#include "items/widgets/ItemGrid.h"

#include "ui/kit/Kit.h"

namespace sawline {

Place ItemGridPlace(float top, float bottom)
{
    // With 100 at the top and 300 at the bottom, the height is the parent's less 400 and the
    // centre moves up by 100.
    return {.anchorMin = Anchor::bottom,
            .anchorMax = Anchor::top,
            .position = {0, (bottom - top) / 2},
            .sizeDelta = {itemGridWidth, -top - bottom}};
}

ItemGrid AddItemGrid(Parent parent, std::string name, const Place& place)
{
    UIImage& well = AddShape(parent, Shape::Well, Tone::Dark, place);
    ScrollView& scroll = AddScrollView(well, std::move(name), Place::Fill(Insets::All(Space::tiny)));

    auto& grid = AddRectWith<GridLayout>(*scroll.content, "Cells", Place::Top(0), Sizes::slot, Vec2(Space::small));
    grid.padding = Insets::Sides(Space::small, Space::medium);
    grid.fitsContent = true;

    auto& sizer = well.Object().Add<GridSizeController>();
    sizer.layoutGroup = grid;
    sizer.panelTransform = scroll.GetRect();
    // Takes the count from the sizer, so that columns and cell size agree.
    grid.columns = sizer.itemsInRowCount;
    return {well.GetRect(), scroll, grid.GetRect(), sizer};
}

} // namespace sawline
