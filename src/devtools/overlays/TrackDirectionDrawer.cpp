/*
 * Goes over the whole grid each late frame and draws a red arrow on every cell that holds a track
 * node.
 */
#include "devtools/overlays/TrackDirectionDrawer.h"

#include "core/grid/GridCells.h"
#include "engine/render/DebugLines.h"
#include "world/level/GridCreator.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

constexpr Color red{1, 0, 0, 1};
constexpr float height = 0.1f;
constexpr float halfShaft = 0.45f;
constexpr float headLength = 0.225f;

} // namespace

void TrackDirectionDrawer::DrawTrackDirection() const
{
    const GridGeneric& grid = gridCreator->Grid();
    for (Vec2Int cell : CellRange(grid.Size()))
        if (const TrackNode* node = grid.Find<TrackNode>(cell))
            DrawNodeDirection(*node);
}

void TrackDirectionDrawer::DrawNodeDirection(const TrackNode& node)
{
    const Vec3 middle = node.Center() + Axis::up * height;
    const Vec3 onwards = Helpers::Vector2IntToVector3(node.DirectionToNextNode());
    const Vec3 tip = middle + onwards * halfShaft;
    // The shaft is two lines that meet at the node's center, so where the two directions are not
    // opposite, the arrow bends with the track.
    DebugLines::Draw(middle + Helpers::Vector2IntToVector3(node.DirectionToPrevNode()) * halfShaft, middle, red);
    DebugLines::Draw(middle, tip, red);
    // Each stroke of the head runs back from the tip, turned 45 degrees to one side.
    for (const float angle : {45.0f, -45.0f})
        DebugLines::Draw(tip, tip - AngleAxis(angle, Axis::up) * onwards * headLength, red);
}

} // namespace sawline
