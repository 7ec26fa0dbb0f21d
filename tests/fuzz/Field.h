#pragma once

#include "engine/assets/Describe.h"
#include "engine/assets/Image.h"

namespace sawline::fuzz {

// A rectangle of cells, around the middle of the level, that have the same durability.
struct Patch {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int alpha = 0;
};
BOOST_DESCRIBE_STRUCT(Patch, (), (x, y, width, height, alpha))

// A durability picture in a form that any numbers make sense of. Changed bytes of a PNG only break its checksums.
struct Field {
    int level = 1;
    int extraWidth = 0;
    int extraHeight = 0;
    std::vector<Patch> patches;

    int Level() const;
    Image Paint() const;
};
BOOST_DESCRIBE_STRUCT(Field, (), (level, extraWidth, extraHeight, patches))

} // namespace sawline::fuzz
