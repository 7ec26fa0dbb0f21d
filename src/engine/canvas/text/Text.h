#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/text/TextLayout.h"

namespace sawline {

// Text on a canvas, with the tags of Markup.h. All fields may be changed at any time.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, TextFormat format = {}, TextLook look = {})
        : text(std::move(text)), format(format), look(look)
    {
    }

    std::string text;
    TextFormat format;
    TextLook look;

    // The room that the text wants at its full size: unwrapped, and in the rectangle's present width.
    // These hold at once, also while it is hidden.
    float PreferredWidth() const { return PreferredSize(text).x; }
    float PreferredHeight() const;
    Vec2 PreferredSize(const std::string& sample) const;

    // What the text takes up as it is shown.
    Vec2 ShownSize() const { return shown.Update(text, format, GetRect().Size()).Size(); }

    void Paint(CanvasPainter& painter) const override;

private:
    Vec2 Measure(const std::string& sample, std::optional<float> wrapWidth) const;

    mutable TextLayout shown;
    mutable TextLayout measured;
};

} // namespace sawline
