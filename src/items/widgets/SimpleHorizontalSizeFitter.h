#pragma once

#include "engine/scene/Component.h"

namespace sawline {

// Makes its rectangle as wide as the row of its active children.
class SimpleHorizontalSizeFitter : public Component {
public:
    float spacing = 0;
    float paddingLeft = 0;
    float paddingRight = 0;

    // Takes effect a frame later, when the children know their widths.
    void AdjustSize();

private:
    Routine AdjustNextFrame();
};

} // namespace sawline
