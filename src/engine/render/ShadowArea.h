#pragma once

#include "engine/math/Vector.h"

namespace sawline {

class Camera;

// The rectangle of ground that a camera's shadow map covers. It moves in whole texels, so that shadows keep still while
// the camera glides.
struct ShadowArea {
    explicit ShadowArea(const Camera& camera);

    Vec2Int texels;
    // Slides a world point along the sun's ray to the ground, and gives its place in the rectangle as -1..1.
    Mat4 matrix;
};

} // namespace sawline
