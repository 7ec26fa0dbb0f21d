/*
 * Ignores the cells and sets its own height from wrapping text, or else its width, up to maxWidth.
 */
#include "engine/canvas/layout/TextFitter.h"

#include "engine/canvas/text/Text.h"

namespace sawline {

void TextFitter::Arrange(std::span<RectTransform* const> /*cells*/)
{
    const Text& text = Object().Get<Text>();
    if (text.format.wraps)
        GetRect().SetHeight(text.PreferredHeight());
    else
        GetRect().SetWidth(std::min(text.PreferredWidth(), maxWidth));
}

} // namespace sawline
