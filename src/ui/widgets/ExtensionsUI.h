#pragma once

#include "engine/math/Vector.h"

namespace sawline {

namespace ExtensionsUI {

// From the centre of one element of a row to the centre of the next, given their widths.
inline Vec2 GetNextElementPosition(float previousElementOffset, float newElementOffset, bool allowSpacing = false,
                                   float spacing = 0)
{
    return {previousElementOffset / 2 + newElementOffset / 2 + (allowSpacing ? spacing : 0), 0};
}

} // namespace ExtensionsUI

} // namespace sawline
