/*
 * Builds the containers that arrange or scroll a screen's children. Rows and columns are one
 * rectangle with a linear layout; the scroll column and grid start from AddScrollView and add a
 * layout to its content object, which then sizes that content.
 */
#include "ui/kit/Containers.h"

#include "engine/canvas/Mask.h"

namespace sawline {

LinearLayout& AddRow(Parent parent, const Place& place, float spacing)
{
    return AddRectWith<LinearLayout>(parent, "Row", place, Flow::Row, spacing);
}

LinearLayout& AddColumn(Parent parent, const Place& place, float spacing)
{
    return AddRectWith<LinearLayout>(parent, "Column", place, Flow::Column, spacing);
}

ScrollView& AddScrollView(Parent parent, std::string name, const Place& place)
{
    auto& view = AddRectWith<ScrollView>(parent, std::move(name), place);
    view.Object().Add<Mask>();
    // Height 0 leaves nothing to scroll until the owner or a fitting layout sets it.
    view.content = AddRect(view, "Content", Place::Top(0));
    return view;
}

ScrollView& AddScrollColumn(Parent parent, std::string name, const Place& place, float spacing)
{
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    auto& column = view.content->Object().Add<LinearLayout>(Flow::Column, spacing);
    column.padding = Insets::Sides(0, Space::medium);
    // Lets the layout replace the content's initial height of 0 with what its children need.
    column.fitsContent = true;
    return view;
}

ScrollView& AddScrollGrid(Parent parent, std::string name, const Place& place, Vec2 cellSize)
{
    ScrollView& view = AddScrollView(parent, std::move(name), place);
    auto& grid = view.content->Object().Add<GridLayout>(cellSize, Vec2(Space::small));
    grid.padding = Insets::All(Space::medium);
    grid.fitsContent = true;
    return view;
}

} // namespace sawline
