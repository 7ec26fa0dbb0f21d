#pragma once

#include "engine/canvas/layout/Layout.h"

namespace sawline {

// Keeps the rectangle of the text on its object as wide as the text wants, or, if the text wraps, as high.
class TextFitter : public Layout {
public:
    explicit TextFitter(float maxWidth = std::numeric_limits<float>::max()) : maxWidth(maxWidth) {}

    float maxWidth;

private:
    void Arrange(std::span<RectTransform* const> cells) override;
};

} // namespace sawline
