/*
 * Turns the cells of an island into a smooth closed outline and measures distances to it. The
 * constructor traces the cell sides, smooths the corners, pushes the points out to sea and smooths
 * again. The points form a ring, so each index wraps round, and land without cells gives no points
 * at all.
 */
#include "world/scenery/Coastline.h"

#include "core/grid/GridDirections.h"
#include "world/grid/CellRange.h"

namespace sawline {

namespace {

// Enough for the rounded corners to clear the corners of their cells.
constexpr float margin = 0.75f;

// Walks round the land with the water on the left, and notes the middle of each cell's side that faces it.
std::vector<Vec2> TraceShore(const CellMap<bool>& isLand)
{
    auto first = CellRange(isLand.Size()).begin();
    while (first != std::default_sentinel && !isLand[*first])
        ++first;
    if (first == std::default_sentinel)
        return {};

    std::vector<Vec2> middles;
    Vec2Int cell = *first;
    // The first cell lies in the lowest row, so the water is below it, which is on the left when
    // heading left.
    Vec2Int heading = GridDirection::left;
    do {
        const Vec2Int seaward = PerpendicularLeft(heading);
        middles.push_back(Vec2(cell) + 0.5f + Vec2(seaward) * 0.5f);
        // With water ahead, the walk turns right on the same cell and notes its next side. A
        // single cell at (0, 0) gives (0.5, 0), (0, 0.5), (0.5, 1) and (1, 0.5).
        if (!isLand.Holds(cell + heading, true)) {
            heading = PerpendicularRight(heading);
        } else if (isLand.Holds(cell + heading + seaward, true)) {
            // Land lies diagonally ahead on the water side, so the shore bends left round an inner
            // corner.
            cell += heading + seaward;
            heading = seaward;
        } else {
            // The shore runs straight on along the next cell.
            cell += heading;
        }
    } while (cell != *first || heading != GridDirection::left);
    return middles;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to)
{
    // 0 at `from` and 1 at `to`. The two must differ, or this divides by zero.
    const float along = glm::dot(point - from, to - from) / glm::dot(to - from, to - from);
    return glm::distance(point, Lerp(from, to, along));
}

} // namespace

Coastline::Coastline(const CellMap<bool>& isLand) : points(TraceShore(isLand))
{
    Smooth();
    std::vector<Vec2> widened;
    for (size_t i = 0; i < points.size(); ++i) {
        // Depends only on the position, so the same land always gets the same coast. It shifts the
        // margin between 0.65 and 0.85.
        const float wobble = 0.1f * std::sin(points[i].x * 1.3f + points[i].y * 0.9f);
        // Collected apart from `points`, because OutwardsAt reads the neighbours, which must not
        // have moved yet.
        widened.push_back(points[i] + OutwardsAt(i) * (margin + wobble));
    }
    points = std::move(widened);
    Smooth();
}

void Coastline::Smooth()
{
    // Each point is averaged with its neighbours' old places; in place, the one before would
    // already have moved.
    const std::vector<Vec2> rough = points;
    const size_t count = rough.size();
    for (size_t i = 0; i < count; ++i)
        points[i] = (rough[(i + count - 1) % count] + rough[i] * 2.0f + rough[(i + 1) % count]) / 4.0f;
}

Vec2 Coastline::OutwardsAt(size_t index) const
{
    const size_t count = points.size();
    // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero at index
    // 0.
    const Vec2 heading = Normalized(points[(index + 1) % count] - points[(index + count - 1) % count]);
    return {-heading.y, heading.x};
}

CellMap<float> Coastline::DistanceMap(Rect area, int texelsPerCell, float reach) const
{
    const auto scale = static_cast<float>(texelsPerCell);
    CellMap<float> distances(Vec2Int(area.Size() * scale), reach);
    // Only texels near a segment are visited. With a reach of 2 and 4 texels per cell the window
    // is 24 wide, 3 cells to each side of the segment's middle.
    const Vec2Int window(CeilToInt((reach + 1) * 2 * scale));
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        const Vec2Int corner = Vec2Int(((from + to) / 2.0f - area.min) * scale) - window / 2;
        for (Vec2Int offset : CellRange(window)) {
            const Vec2Int texel = corner + offset;
            if (distances.Contains(texel))
                distances[texel] =
                    std::min(distances[texel], DistanceToSegment(area.min + (Vec2(texel) + 0.5f) / scale, from, to));
        }
    }
    return distances;
}

} // namespace sawline
