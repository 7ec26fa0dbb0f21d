#pragma once

#include "ui/kit/Shapes.h"

namespace sawline {

// How an attribute looks in every list: an icon, and beside it a text that wraps.
struct AttributeLine {
    RectTransform& rect; // as wide as its parent and centred on its top edge, until its owner places it
    UIImage& icon;
    Text& text;
};

AttributeLine AddAttributeLine(Parent parent);

// The badge of an attribute that is in force, and of one that waits for a higher rarity.
Sprite ActiveAttributeIcon(Tone tone);
Sprite LockedAttributeIcon(Tone tone);

} // namespace sawline
