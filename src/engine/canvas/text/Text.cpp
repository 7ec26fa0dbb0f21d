/*
 * Measures and paints a canvas text through two cached layouts, one for the preferred sizes and
 * one for what is shown, so that measuring does not throw away the layout that painting uses.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/CanvasPainter.h"

namespace sawline {

float Text::PreferredHeight() const
{
    return Measure(text, format.wraps ? std::optional(GetRect().Size().x) : std::nullopt).y;
}

Vec2 Text::PreferredSize(const std::string& sample) const
{
    return Measure(sample, std::nullopt);
}

Vec2 Text::Measure(const std::string& sample, std::optional<float> wrapWidth) const
{
    TextFormat fullSize = format;
    // Without a smallest size the layout never shrinks, so the height of 0 passed below has no
    // effect on the result.
    fullSize.minSize = 0;
    fullSize.wraps = wrapWidth.has_value();
    return measured.Update(sample, fullSize, {wrapWidth.value_or(0), 0}).Size();
}

void Text::Paint(CanvasPainter& painter) const
{
    static const std::shared_ptr<const Material> material = TextLayout::MakeMaterial();
    const Rect rect = GetRect().LocalRect();
    QuadWriter writer = painter.Begin(material.get(), nullptr);
    shown.Update(text, format, rect.Size()).Write(writer, rect.min, look, color);
}

} // namespace sawline
