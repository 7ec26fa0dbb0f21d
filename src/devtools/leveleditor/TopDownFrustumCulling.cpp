/*
 * Takes the area of ground that a camera sees and widens it by a separate tolerance for each side.
 */
#include "devtools/leveleditor/TopDownFrustumCulling.h"

namespace sawline::Peltwick::TrainLevelEditor::TopDownFrustumCulling {

GroundFootprint GetProjectedFrustumCorners(const Camera& camera, Tolerances tolerances)
{
    GroundFootprint footprint(camera);
    AdjustSides(footprint, tolerances);
    return footprint;
}

void AdjustSides(GroundFootprint& footprint, Tolerances tolerances)
{
    // Taken once, before any corner moves, so that all are measured from the same centre.
    const Vec2 middle = footprint.Middle();
    for (Vec2& corner : footprint.corners) {
        // A corner moves along its own diagonal and gets the tolerances of both its sides: with
        // left 1 and top 2, the top left corner moves 3 outwards.
        const Vec2 outwards = Normalized(corner - middle);
        if (corner.x < middle.x)
            corner += outwards * tolerances.left;
        if (corner.x > middle.x)
            corner += outwards * tolerances.right;
        if (corner.y > middle.y)
            corner += outwards * tolerances.top;
        if (corner.y < middle.y)
            corner += outwards * tolerances.bottom;
    }
}

} // namespace sawline::Peltwick::TrainLevelEditor::TopDownFrustumCulling
