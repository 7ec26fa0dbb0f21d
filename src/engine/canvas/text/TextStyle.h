#pragma once

#include "engine/canvas/Place.h"
#include "engine/canvas/text/Font.h"
#include "engine/math/Color.h"

namespace sawline {

// What decides where the letters of a text stand.
struct TextFormat {
    Typeface typeface = Typeface::Body;
    float size = 40;   // the em
    float minSize = 0; // if above 0, a text that does not fit its rectangle shrinks down to this
    bool wraps = false;
    Vec2 alignment = Anchor::center;
    float lineSpacing = 1;

    bool operator==(const TextFormat&) const = default;
};

// How the letters of a text are finished. Lengths are ems; the outline can be up to 0.18 wide.
struct TextLook {
    Color top; // the face is the text's colour times a gradient between these
    Color bottom;
    float outlineWidth = 0;
    Color outlineColor = Color::black;
    float shadowDrop = 0;
    Color shadowColor = Color::black;

    bool operator==(const TextLook&) const = default;
};
BOOST_DESCRIBE_STRUCT(TextLook, (), (top, bottom, outlineWidth, outlineColor, shadowDrop, shadowColor))

} // namespace sawline
