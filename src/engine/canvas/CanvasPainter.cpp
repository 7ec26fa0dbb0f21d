/*
 * Paints the interface once a frame. DrawAll walks the visible widgets, gives each graphic its
 * transform and state, and lets it write quads through Begin. Shapes gather under one look until
 * the next Begin or the end of the walk, when EndShapes passes them to the batches, which are
 * drawn once all graphics have painted.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/WidgetStack.h"
#include "engine/canvas/text/Font.h"
#include "engine/render/Renderer.h"

namespace sawline {

namespace {

void Draw(const CanvasBatches::Batch& batch)
{
    static const ShaderProperty mainTexture("_MainTex");
    PropertyBlock block;
    if (batch.look.texture)
        block.SetTexture(mainTexture, batch.look.texture);
    const Vec2Int corner(glm::round(batch.look.clip.min));
    // Both edges are rounded before subtracting, so that neighbouring clips meet exactly: 10.4 to
    // 20.6 becomes 10 to 21, a size of 11.
    const Vec2Int size = Vec2Int(glm::round(batch.look.clip.max)) - corner;
    Renderer::DrawOverlay(batch.geometry, *batch.look.material, &block, PixelRect{corner.x, corner.y, size.x, size.y});
}

} // namespace

void CanvasPainter::DrawAll()
{
    Font::BeginPreparingGlyphs();
    Canvas::FitAllToScreen();
    const WidgetStack stack;
    CanvasPainter painter;
    for (const WidgetStack::Entry& entry : stack.UncoveredEntries()) {
        if (!entry.graphic || entry.state.alpha * entry.graphic->color.a <= 0 || entry.state.clip.IsEmpty())
            continue;
        painter.toScreen = entry.graphic->GetTransform().LocalToWorld();
        painter.state = entry.state;
        // A graphic scaled to nothing has no area to fill and is skipped.
        if (painter.PixelsPerUnit() > 0)
            entry.graphic->Guarded("Paint", [&] { entry.graphic->Paint(painter); });
    }
    // The last graphic's shapes are still pending, as no further Begin will pass them on.
    painter.EndShapes();
    for (const CanvasBatches::Batch& batch : painter.batches.All())
        Draw(batch);
}

QuadWriter CanvasPainter::Begin(const Material* material, const std::shared_ptr<const Texture>& texture)
{
    static const std::shared_ptr<const Material> plain = Material::Unlit();
    if (!material)
        material = plain.get();
    // This must come before `look` changes, or the pending shapes would be filed under the new
    // material and clip.
    EndShapes();
    look = {material, texture, state.clip};

    // Clearing the z row puts every point at depth 0, so a rotated or offset graphic keeps its x
    // and y on screen but gains no depth.
    Mat4 flattened = toScreen;
    for (int column = 0; column < 4; ++column)
        flattened[column].z = 0;
    // Premultiplied blending adds the colour as it stands, so a fade has to dim the colour as
    // well; otherwise lowering alpha is enough.
    const bool isPremultiplied = material->blend == BlendMode::Premultiplied;
    return {shapes, flattened, isPremultiplied ? Color::white * state.alpha : Color::white.WithAlpha(state.alpha)};
}

QuadWriter CanvasPainter::Begin(const Material* material, const Sprite& sprite, float scale)
{
    // A shader of its own may rely on coordinates that span the sprite.
    if (material)
        return Begin(material, sprite ? sprite.TextureAt(PixelsPerUnit() * scale) : nullptr);
    const TextureRegion region = sprite.PackedAt(PixelsPerUnit() * scale);
    QuadWriter writer = Begin(nullptr, region.texture);
    writer.textureArea = region.area;
    return writer;
}

float CanvasPainter::PixelsPerUnit() const
{
    // The longer axis decides, so a graphic stretched by 2 and 1.5 picks its sprite texture for 2
    // and stays sharp in both directions.
    return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
}

void CanvasPainter::EndShapes()
{
    batches.Add(look, shapes);
    shapes.Clear();
}

} // namespace sawline
