#pragma once

#include "engine/render/Geometry.h"

namespace sawline {

// A shape given by its cross-sections from bottom to top, centred on the origin. All primitives of models are such.
class Solid {
public:
    static Solid Box(Vec3 size, float bevel, bool isBottomOpen);
    // The outline is in x and z, may be concave and may run either way round.
    static Solid Extrusion(std::vector<Vec2> outline, float height, float bevel, bool isBottomOpen);
    static Solid Cylinder(float radius, float height, int sides, float bevel, bool isBottomOpen);
    // With an open bottom it is the upper half alone, still centred on the whole sphere's middle.
    static Solid Sphere(float radius, int sides, bool isBottomOpen);
    // Spins a profile of (radius, y) points around the y axis.
    static Solid Lathe(std::span<const Vec2> profile, int sides, bool isBottomOpen);

    // Scales x and z more and more towards the top.
    void Taper(Vec2 topScale);
    // Moves every corner by up to `distance`, always in the same way for one seed.
    void Roughen(float distance, unsigned seed);

    float Bottom() const;
    float Top() const;

    // Flat-shaded white triangles.
    Geometry Triangulate() const;

private:
    // Runs clockwise seen from above. All rings have as many corners, some of which may coincide.
    using Ring = std::vector<Vec3>;

    void AddRing(std::span<const Vec2> outline, float y);

    std::vector<Ring> rings;
    bool isBottomOpen = false;
};

} // namespace sawline
