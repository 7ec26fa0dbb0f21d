#pragma once

#include "engine/render/Geometry.h"

namespace sawline {

// Adds flat shapes to geometry, moving them out of an object's own space and tinting them.
class QuadWriter {
public:
    static inline const Rect wholeTexture{Vec2(0), Vec2(1)};

    QuadWriter(Geometry& geometry, const Mat4& toWorld, Color tint = Color::white)
        : geometry(geometry), toWorld(toWorld), tint(tint)
    {
    }

    // What the shader reads as the normal of the following shapes.
    Vec3 shaderData{0};
    // The part of the texture that their coordinates from 0 to 1 cover.
    Rect textureArea = wholeTexture;

    float Alpha() const { return tint.a; }

    void AddQuad(Rect rect, Rect uv, Color color) { AddQuad(rect, uv, color, color); }
    void AddQuad(Rect rect, Rect uv, Color top, Color bottom);

    // A convex polygon.
    void AddPolygon(std::span<const Vertex> corners);

private:
    Vertex Placed(Vec2 position, Vec2 uv, Color color) const;

    Geometry& geometry;
    Mat4 toWorld;
    Color tint;
};

} // namespace sawline
