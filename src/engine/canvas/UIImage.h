#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace sawline {

class Material;
class QuadWriter;

enum class ImageMode {
    Stretch, // fills the rectangle; the sprite's borders keep their size
    Fit,     // keeps the sprite's proportions
    Tile,
};

// The side from which a partly filled image grows. The radial ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

// A sprite on a canvas, tinted with its colour. Without a sprite it is a plain rectangle.
class UIImage : public Graphic {
public:
    explicit UIImage(Sprite sprite = {}, ImageMode mode = ImageMode::Stretch) : sprite(std::move(sprite)), mode(mode) {}

    Sprite sprite;
    ImageMode mode;

    // Of borders and tiles. A sprite that has borders only left and right scales them with its height instead.
    float spriteScale = 1;

    // A sprite with borders is shortened, so that it keeps its ends; any other is cut off.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::FromLeft;

    // Optional. Its shader gets the sprite as "_MainTex".
    std::shared_ptr<Material> material;

    // Shows what a camera draws into its target.
    void ShowCameraTarget(std::shared_ptr<const Texture> target);

    void Paint(CanvasPainter& painter) const override;

private:
    bool IsRadial() const { return fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise; }
    Rect FilledPart(Rect whole) const;
    void PaintSliced(CanvasPainter& painter, Rect rect) const;
    void PaintSector(QuadWriter& writer, Rect rect, Rect uv) const;
};

} // namespace sawline
