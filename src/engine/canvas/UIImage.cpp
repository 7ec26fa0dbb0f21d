/*
 * Paints a sprite into its object's rectangle: stretched, sliced along its borders, fitted or
 * tiled. Paint settles the rectangle, the texture coordinates and the scale to draw the sprite at,
 * then emits a quad or a sector. Outside the sliced case a partial fill cuts the rectangle and the
 * coordinates alike, so the picture is uncovered rather than squashed.
 */
#include "engine/canvas/UIImage.h"

#include "engine/canvas/CanvasPainter.h"

#include <array>

namespace sawline {
namespace {

Rect Fitted(Rect rect, Vec2 proportions)
{
    // The smaller ratio decides: a square picture in 200 by 100 becomes 100 by 100 in the middle.
    const Vec2 ratio = rect.Size() / proportions;
    const Vec2 reach = proportions * std::min(ratio.x, ratio.y) * 0.5f;
    return {rect.Center() - reach, rect.Center() + reach};
}

// The corners of the three columns and three rows.
std::array<Vec2, 4> SliceLines(Rect rect, Insets border, Vec2 scale)
{
    return {rect.min, rect.min + Vec2(border.left, border.bottom) * scale,
            rect.max - Vec2(border.right, border.top) * scale, rect.max};
}

Rect Slice(const std::array<Vec2, 4>& lines, size_t column, size_t row)
{
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

} // namespace

void UIImage::ShowCameraTarget(std::shared_ptr<const Texture> target)
{
    sprite = Sprite::FromTexture(std::move(target));
    // A camera's target is blended as premultiplied, unlike a drawing, whose alpha is straight.
    material = Material::Unlit(BlendMode::Premultiplied);
}

void UIImage::Paint(CanvasPainter& painter) const
{
    Rect rect = GetRect().LocalRect();
    if (rect.IsEmpty() || fillAmount <= 0)
        return;
    if (mode == ImageMode::Stretch && sprite.Border().Size() != Vec2(0))
        return PaintSliced(painter, rect);
    if (mode == ImageMode::Fit)
        rect = Fitted(rect, sprite.Size());

    const bool isTiled = mode == ImageMode::Tile && sprite;
    const Vec2 scale = isTiled ? Vec2(spriteScale) : rect.Size() / sprite.Size();
    // Comes to 1 unless tiled. A tile of 50 at scale 2 in a width of 200 gives 2 repeats.
    const Rect uv{Vec2(0), rect.Size() / (sprite.Size() * scale)};
    // Tiles need a texture of their own that wraps, as coordinates beyond 1 would run into the
    // neighbours on a shared page. Otherwise the larger scale is passed, so that neither direction
    // is blurred.
    QuadWriter writer = isTiled ? painter.Begin(material.get(), sprite.TextureAt(painter.PixelsPerUnit() * spriteScale,
                                                                                 TextureWrap::Repeat))
                                : painter.Begin(material.get(), sprite, std::max(scale.x, scale.y));
    if (IsRadial() && fillAmount < 1)
        PaintSector(writer, rect, uv);
    else
        writer.AddQuad(FilledPart(rect), FilledPart(uv), color);
}

Rect UIImage::FilledPart(Rect whole) const
{
    // At a fill of 0.25 a width of 200 has 150 empty, and FromLeft keeps the left 50.
    const Vec2 empty = whole.Size() * (1 - Clamp01(fillAmount));
    switch (fillMethod) {
    case FillMethod::FromLeft:
        return Insets{.right = empty.x}.Shrink(whole);
    case FillMethod::FromRight:
        return Insets{.left = empty.x}.Shrink(whole);
    case FillMethod::FromBottom:
        return Insets{.top = empty.y}.Shrink(whole);
    case FillMethod::FromTop:
        return Insets{.bottom = empty.y}.Shrink(whole);
    default:
        return whole;
    }
}

void UIImage::PaintSliced(CanvasPainter& painter, Rect rect) const
{
    const Insets border = sprite.Border();
    const Vec2 borderSize = border.Size();
    // Without top and bottom borders the sprite is scaled to the rectangle's height, so its ends
    // keep their proportions.
    const float wanted = borderSize.y == 0 ? rect.Size().y / sprite.Size().y : spriteScale;
    const auto largestScaleIn = [&](Rect room) {
        // The lower bound avoids a division by zero and lets the wanted scale win where there is
        // no border.
        return glm::min(Vec2(wanted), room.Size() / glm::max(borderSize, Vec2(0.001f)));
    };

    // Corners stay round in a rectangle that is too small for them, and are squeezed only by a low fill.
    const Vec2 fitting = largestScaleIn(rect);
    const float scale = std::min(fitting.x, fitting.y);
    const Rect filled = FilledPart(rect);
    // Both axes share one scale until the filled part gets too narrow. With borders of 10 and 10
    // at scale 1, a filled width of 10 squeezes them to 0.5 across only.
    const auto lines = SliceLines(filled, border, glm::min(Vec2(scale), largestScaleIn(filled)));
    const auto uvLines = SliceLines(QuadWriter::wholeTexture, border, 1.0f / sprite.Size());

    QuadWriter writer = painter.Begin(material.get(), sprite, scale);
    // Slices without a width or height are dropped by AddQuad.
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 3; ++column)
            writer.AddQuad(Slice(lines, column, row), Slice(uvLines, column, row), color);
}

// One triangle for each eighth of the turn, so that none has to bend around a corner.
void UIImage::PaintSector(QuadWriter& writer, Rect rect, Rect uv) const
{
    // Angles start at the top, and the sign mirrors them for the other direction.
    const float handedness = fillMethod == FillMethod::Clockwise ? 1.0f : -1.0f;
    const auto corner = [&](Vec2 fraction) {
        return Vertex{Vec3(rect.min + rect.Size() * fraction, 0), uv.min + uv.Size() * fraction, color};
    };
    const auto rim = [&](float turns) {
        const Vec2 direction(std::sin(turns * 2 * pi) * handedness, std::cos(turns * 2 * pi));
        // Dividing by the larger component pushes the point from the circle out to the edge of the
        // square: an eighth of a turn lands exactly on a corner.
        return corner(Anchor::center + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    constexpr float eighth = 0.125f;
    // The last triangle stops at the fill: 0.3 gives two whole eighths and one of 0.05.
    for (float from = 0; from < fillAmount; from += eighth)
        writer.AddPolygon(std::array{corner(Anchor::center), rim(from), rim(std::min(from + eighth, fillAmount))});
}

} // namespace sawline
