#pragma once

#include "engine/math/Vector.h"

#include <array>

namespace sawline {

class Camera;

// The piece of the ground that a camera sees, in x and z. A corner above the horizon falls under the camera.
struct GroundFootprint {
    explicit GroundFootprint(const Camera& camera);

    Vec2 Middle() const { return (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f; }
    bool Contains(Vec2 point) const;

    // Pushes the corners away from the middle.
    void Expand(float distance);

    std::array<Vec2, 4> corners;
};

} // namespace sawline
