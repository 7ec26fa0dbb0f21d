/*
 * Draws the particles of all systems below its object through the canvas painter, with a quad of
 * four vertices for each particle, tinted by the graphic's colour.
 */
#include "engine/effects/UIParticle.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/effects/ParticleSprites.h"

namespace sawline {

void UIParticle::Paint(CanvasPainter& painter) const
{
    Geometry quads;
    for (const ParticleSystem* system : Object().AllInChildren<ParticleSystem>()) {
        quads.Clear();
        // Without a rotation, the quads that face the viewer lie in the plane of the canvas.
        AppendParticleSprites(*system, Quat(), quads);
        if (quads.IsEmpty())
            continue;
        for (Vertex& vertex : quads.vertices) {
            vertex.position = Vec3(GetRect().ScreenToLocal(vertex.position), 0);
            vertex.color = vertex.color * color;
        }
        if (sprite)
            for (size_t i = 0; i < quads.vertices.size(); ++i)
                quads.vertices[i].uv.x = i % 4 < 2 ? 0 : 1; // a quad starts with its left corners
        QuadWriter writer = sprite ? painter.Begin(nullptr, sprite)
                                   : painter.Begin(&ParticleSpriteMaterial(system->settings.isAdditive), nullptr);
        for (size_t first = 0; first < quads.vertices.size(); first += 4)
            writer.AddPolygon(std::span(quads.vertices).subspan(first, 4));
    }
}

ParticleSystem& AddUIParticles(Parent parent, std::string_view effectName, const Place& place)
{
    // The emitters go below the new UIParticle, where its Paint looks for them.
    return BuildParticleEmitters(AddRectWith<UIParticle>(parent, "Particles", place).Object(), effectName);
}

} // namespace sawline
