#pragma once

#include "engine/canvas/CanvasBatches.h"
#include "engine/canvas/QuadWriter.h"
#include "engine/canvas/Sprite.h"
#include "engine/canvas/Widget.h"

namespace sawline {

// Draws the canvases.
class CanvasPainter {
public:
    // For the main loop, after the cameras have drawn.
    static void DrawAll();

    // Where a graphic puts its shapes, until it calls this again. A null material shows the texture, blended;
    // a null texture leaves the material's own.
    QuadWriter Begin(const Material* material, const std::shared_ptr<const Texture>& texture);
    // For a sprite, one unit of whose size covers `scale` units of the graphic.
    QuadWriter Begin(const Material* material, const Sprite& sprite, float scale = 1);

    // Screen pixels per unit of the graphic that is painting.
    float PixelsPerUnit() const;

private:
    void EndShapes();

    // The graphic that is painting.
    Mat4 toScreen;
    CanvasState state;

    CanvasBatches::Look look;
    Geometry shapes;
    CanvasBatches batches;
};

} // namespace sawline
