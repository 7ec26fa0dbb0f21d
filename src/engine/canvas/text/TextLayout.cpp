#include "engine/canvas/text/TextLayout.h"

#include "engine/canvas/QuadWriter.h"
#include "engine/render/Material.h"

namespace sawline {
namespace {

// All in ems.
constexpr float lineHeight = 1.25f;
constexpr float boldSwell = 0.02f;
constexpr float letterSpacing = 0.015f; // leaves room between outlined letters
constexpr float edgeRoom = 0.06f;       // beyond the visible edge, for its smoothing

// A box that was sized to the text must still hold it after rounding.
constexpr float fitTolerance = 0.001f;
constexpr float shrinkStep = 0.95f;

bool IsBlank(char32_t character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

float AdvanceOf(Font& font, const StyledCharacter& style)
{
    if (style.character == '\t')
        return 4 * font.Advance(' ');
    if (style.character < ' ')
        return 0;
    return font.Advance(style.character) + letterSpacing + (style.isBold ? 2 * boldSwell : 0);
}

} // namespace

std::shared_ptr<Material> TextLayout::MakeMaterial()
{
    auto material = std::make_shared<Material>("text", BlendMode::Alpha);
    material->SetTexture("_MainTex", Font::Atlas());
    return material;
}

const TextLayout& TextLayout::Update(const std::string& newText, const TextFormat& newFormat, Vec2 newBox)
{
    if (text == newText && format == newFormat && box == newBox)
        return *this;
    text = newText;
    format = newFormat;
    box = newBox;

    letters.clear();
    Font& font = Font::Get(format.typeface);
    for (const StyledCharacter& style : ParseMarkup(text))
        letters.push_back({style, font.Has(style.character) ? &font : &Font::Get(Typeface::Body)});
    SetLines(1);
    if (format.minSize > 0)
        ShrinkToFit();
    return *this;
}

void TextLayout::ShrinkToFit()
{
    const float smallest = format.minSize / format.size;
    for (float scale = 1; scale > smallest && glm::any(glm::greaterThan(size, box + fitTolerance));) {
        scale = std::max(scale * shrinkStep, smallest);
        SetLines(scale);
    }
}

void TextLayout::SetLines(float scale)
{
    for (Letter& letter : letters) {
        letter.size = letter.style.size.value_or(format.size) * scale;
        letter.advance = AdvanceOf(*letter.font, letter.style) * letter.size;
    }
    size = {};
    for (size_t first = 0; first < letters.size();) {
        const size_t end = EndOfLine(first);
        SetLine(std::span(letters).subspan(first, end - first), scale);
        first = end;
    }
}

// Breaks after the last blank that fits, and inside a word only if it is longer than a line.
size_t TextLayout::EndOfLine(size_t first) const
{
    float width = 0;
    size_t afterBlank = 0;
    for (size_t i = first; i < letters.size(); ++i) {
        const char32_t character = letters[i].style.character;
        width += letters[i].advance;
        if (character == '\n')
            return i + 1;
        if (IsBlank(character))
            afterBlank = i + 1;
        else if (format.wraps && width > box.x + fitTolerance && i > first)
            return afterBlank > 0 ? afterBlank : i;
    }
    return letters.size();
}

// Adds the line below those so far, with its capitals in the middle of its height.
void TextLayout::SetLine(std::span<Letter> line, float scale)
{
    float em = format.size * scale;
    float pen = 0;
    float width = 0;
    for (Letter& letter : line) {
        em = std::max(em, letter.size);
        letter.pen.x = pen;
        pen += letter.advance;
        if (!IsBlank(letter.style.character))
            width = pen;
    }
    const float height = em * lineHeight * format.lineSpacing;
    const float baseline = -size.y - (height + em * Font::Get(format.typeface).CapitalHeight()) / 2;
    for (Letter& letter : line)
        letter.pen = {letter.pen.x + (box.x - width) * format.alignment.x, baseline};
    size = {std::max(size.x, width), size.y + height};
}

void TextLayout::WriteLayer(QuadWriter& writer, Vec2 origin, float swell, float drop, const auto& colorsOf) const
{
    for (const Letter& letter : letters) {
        if (letter.style.character <= ' ')
            continue;
        const Font::Picture& picture = letter.font->PictureOf(letter.style.character);
        if (picture.bounds.IsEmpty())
            continue;
        const float reach = std::min(swell + (letter.style.isBold ? boldSwell : 0), Font::fieldReach * 0.85f);
        writer.shaderData.x = 0.5f - 0.5f * reach / Font::fieldReach;

        // The quad leaves out the part of the field that stays invisible.
        const float unused = std::max(Font::fieldReach - reach - edgeRoom, 0.0f);
        const Rect bounds = Insets::All(unused).Shrink(picture.bounds);
        const Vec2 unusedUv = picture.uv.Size() / picture.bounds.Size() * unused;
        const Vec2 pen = origin + letter.pen - Vec2(0, drop * letter.size);
        const auto [top, bottom] = colorsOf(letter);
        writer.AddQuad({pen + bounds.min * letter.size, pen + bounds.max * letter.size},
                       {picture.uv.min + unusedUv, picture.uv.max - unusedUv}, top, bottom);
    }
}

// Layer by layer, so that no letter's outline covers its neighbour's face.
void TextLayout::Write(QuadWriter& writer, Vec2 corner, const TextLook& look, Color color) const
{
    const Vec2 origin = corner + Vec2(0, size.y + (box.y - size.y) * format.alignment.y);

    // What lies behind the face fades sooner, or it would show through a fading face and darken it.
    const auto backing = [alpha = color.a * color.a * writer.Alpha()](Color layer) {
        return [faded = layer.WithAlpha(layer.a * alpha)](const Letter&) { return std::pair(faded, faded); };
    };
    if (look.shadowDrop != 0)
        WriteLayer(writer, origin, look.outlineWidth, look.shadowDrop, backing(look.shadowColor));
    if (look.outlineWidth > 0)
        WriteLayer(writer, origin, look.outlineWidth, 0, backing(look.outlineColor));
    WriteLayer(writer, origin, 0, 0, [&](const Letter& letter) {
        const Color face = letter.style.color ? *letter.style.color * Color::white.WithAlpha(color.a) : color;
        return std::pair(face * look.top, face * look.bottom);
    });
}

} // namespace sawline
