#pragma once

#include "engine/canvas/layout/Layout.h"

namespace sawline {

enum class Flow { Row, Column };

// Lines its children up from left to right or from top to bottom. They keep their own sizes.
class LinearLayout : public Layout {
public:
    explicit LinearLayout(Flow flow, float spacing = 0) : flow(flow), spacing(spacing) {}

    Flow flow;
    float spacing;
    Insets padding;
    Vec2 alignment = Anchor::center;

    // Makes its own rectangle as long as the line.
    bool fitsContent = false;

private:
    void Arrange(std::span<RectTransform* const> cells) override;
};

} // namespace sawline
