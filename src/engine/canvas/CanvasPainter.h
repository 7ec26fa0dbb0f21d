#pragma once

#include "engine/canvas/QuadWriter.h"
#include "engine/canvas/Widget.h"
#include "engine/render/Material.h"

namespace sawline {

// Draws the canvases, in one batch for each run of shapes that share material, texture and clip.
class CanvasPainter {
public:
    // For the main loop, after the cameras have drawn.
    static void DrawAll();

    // Where a graphic puts its shapes, until it calls this again. A null material shows the texture, blended;
    // a null texture leaves the material's own.
    QuadWriter Begin(const Material* material, const std::shared_ptr<const Texture>& texture);

    // Screen pixels per unit of the graphic that is painting.
    float PixelsPerUnit() const;

private:
    void Flush();

    // The graphic that is painting.
    Mat4 toScreen;
    CanvasState state;

    Geometry batch;
    const Material* batchMaterial = nullptr;
    std::shared_ptr<const Texture> batchTexture;
    Rect batchClip;
};

} // namespace sawline
