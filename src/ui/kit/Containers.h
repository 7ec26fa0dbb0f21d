#pragma once

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "ui/kit/Metrics.h"

namespace sawline {

// Children are lined up and centred. They need only a size: Place::Sized, or Place::Top for the whole width.
LinearLayout& AddRow(Parent parent, const Place& place = Place::Fill(), float spacing = Space::medium);
LinearLayout& AddColumn(Parent parent, const Place& place = Place::Fill(), float spacing = Space::medium);

// A masked view that scrolls up and down. Its content is as wide as the view and hangs from the top; the owner
// gives it its height.
ScrollView& AddScrollView(Parent parent, std::string name, const Place& place = Place::Fill());

// The same with content that lays its children out and grows with them.
ScrollView& AddScrollColumn(Parent parent, std::string name, const Place& place, float spacing = Space::medium);
ScrollView& AddScrollGrid(Parent parent, std::string name, const Place& place, Vec2 cellSize = Sizes::slot);

} // namespace sawline
