#include "engine/canvas/CanvasBatches.h"

#include <algorithm>

namespace sawline {

namespace {

Rect AreaOf(const Geometry& shapes)
{
    Rect area{shapes.vertices.front().position, shapes.vertices.front().position};
    for (const Vertex& vertex : shapes.vertices)
        area = {glm::min(area.min, Vec2(vertex.position)), glm::max(area.max, Vec2(vertex.position))};
    return area;
}

} // namespace

void CanvasBatches::Add(const Look& look, const Geometry& shapes)
{
    if (shapes.IsEmpty())
        return;
    const Rect area = AreaOf(shapes).Intersection(look.clip);
    if (area.IsEmpty())
        return;
    Batch& batch = BatchFor(look, area);
    batch.geometry.Append(shapes);
    batch.coveredAreas.push_back(area);
}

// The earliest batch that will do is best, since it leaves the most room for what is to stand in front.
CanvasBatches::Batch& CanvasBatches::BatchFor(const Look& look, Rect area)
{
    const auto overlaps = [area](Rect other) { return !area.Intersection(other).IsEmpty(); };
    Batch* found = nullptr;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        if (batch->look == look)
            found = &*batch;
        if (std::ranges::any_of(batch->coveredAreas, overlaps))
            break;
    }
    return found ? *found : batches.emplace_back(Batch{look});
}

} // namespace sawline
