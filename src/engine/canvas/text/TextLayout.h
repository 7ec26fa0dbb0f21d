#pragma once

#include "engine/canvas/text/Markup.h"
#include "engine/canvas/text/TextStyle.h"

namespace sawline {

class Material;
class QuadWriter;

// A text broken into lines and set in a box. It does the work again only when it is given something else.
class TextLayout {
public:
    // Blends the distance fields that Write refers to.
    static std::shared_ptr<Material> MakeMaterial();

    const TextLayout& Update(const std::string& newText, const TextFormat& newFormat, Vec2 newBox);

    // Of the lines as they are set, which may overflow the box.
    Vec2 Size() const { return size; }

    // Sets the box's lower left corner at `corner`.
    void Write(QuadWriter& writer, Vec2 corner, const TextLook& look, Color color) const;

private:
    struct Letter {
        StyledCharacter style;
        Font* font = nullptr;
        float size = 0;
        float advance = 0;
        Vec2 pen; // from the top of the text, and the left of the box
    };

    void ShrinkToFit();
    void SetLines(float scale);
    size_t EndOfLine(size_t first) const;
    void SetLine(std::span<Letter> line, float scale);
    void WriteLayer(QuadWriter& writer, Vec2 origin, float swell, float drop, const auto& colorsOf) const;

    std::string text;
    TextFormat format;
    Vec2 box;

    std::vector<Letter> letters;
    Vec2 size;
};

} // namespace sawline
