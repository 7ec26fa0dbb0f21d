/*
 * Adds quads and polygons to geometry, passing their corners through Placed for the matrix, the
 * texture area and the tint.
 */
#include "engine/canvas/QuadWriter.h"

namespace sawline {

void QuadWriter::AddQuad(Rect rect, Rect uv, Color top, Color bottom)
{
    if (rect.IsEmpty())
        return;
    geometry.AddQuad(Placed(rect.min, uv.min, bottom), Placed({rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top),
                     Placed(rect.max, uv.max, top), Placed({rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom));
}

void QuadWriter::AddPolygon(std::span<const Vertex> corners)
{
    geometry.AddPolygon(corners);
    // The corners were appended untransformed and are now rewritten in place. This relies on
    // AddPolygon adding exactly one vertex for each corner, at the end.
    for (Vertex& corner : std::span(geometry.vertices).last(corners.size()))
        corner = Placed(corner.position, corner.uv, corner.color);
}

Vertex QuadWriter::Placed(Vec2 position, Vec2 uv, Color color) const
{
    return {toWorld * Vec4(position, 0, 1), textureArea.min + textureArea.Size() * uv, color * tint, shaderData};
}

} // namespace sawline
