#pragma once

#include "world/visuals/GroundFootprint.h"

// A camera's footprint with a tolerance of its own on each side.
namespace sawline::Peltwick::TrainLevelEditor::TopDownFrustumCulling {

struct Tolerances {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

GroundFootprint GetProjectedFrustumCorners(const Camera& camera, Tolerances tolerances);

// Pushes each corner outwards by the tolerances of the sides that it lies on.
void AdjustSides(GroundFootprint& footprint, Tolerances tolerances);

inline bool IsPointInsideProjectedFrustum(Vec2 point, const GroundFootprint& footprint)
{
    return footprint.Contains(point);
}

} // namespace sawline::Peltwick::TrainLevelEditor::TopDownFrustumCulling
