#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/WidgetStack.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/Renderer.h"

namespace sawline {

void CanvasPainter::DrawAll()
{
    Font::PrepareNextGlyph();
    Canvas::FitAllToScreen();
    const WidgetStack stack;
    CanvasPainter painter;
    for (const WidgetStack::Entry& entry : stack.UncoveredEntries()) {
        if (!entry.graphic || entry.state.alpha * entry.graphic->color.a <= 0 || entry.state.clip.IsEmpty())
            continue;
        painter.toScreen = entry.graphic->GetTransform().LocalToWorld();
        painter.state = entry.state;
        if (painter.PixelsPerUnit() > 0)
            entry.graphic->Guarded("Paint", [&] { entry.graphic->Paint(painter); });
    }
    painter.Flush();
}

QuadWriter CanvasPainter::Begin(const Material* material, const std::shared_ptr<const Texture>& texture)
{
    static const std::shared_ptr<const Material> plain = Material::Unlit();
    if (!material)
        material = plain.get();
    if (material != batchMaterial || texture != batchTexture || state.clip != batchClip) {
        Flush();
        batchMaterial = material;
        batchTexture = texture;
        batchClip = state.clip;
    }

    Mat4 flattened = toScreen;
    for (int column = 0; column < 4; ++column)
        flattened[column].z = 0;
    const bool isPremultiplied = material->blend == BlendMode::Premultiplied;
    return {batch, flattened, isPremultiplied ? Color::white * state.alpha : Color::white.WithAlpha(state.alpha)};
}

float CanvasPainter::PixelsPerUnit() const
{
    return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
}

void CanvasPainter::Flush()
{
    if (batch.IsEmpty())
        return;
    static const ShaderProperty mainTexture("_MainTex");
    PropertyBlock block;
    if (batchTexture)
        block.SetTexture(mainTexture, batchTexture);
    const Vec2Int corner(glm::round(batchClip.min));
    const Vec2Int size = Vec2Int(glm::round(batchClip.max)) - corner;
    Renderer::DrawOverlay(batch, *batchMaterial, &block, PixelRect{corner.x, corner.y, size.x, size.y});
    batch.Clear();
}

} // namespace sawline
