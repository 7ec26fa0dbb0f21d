/*
 * Records where the object has been and draws the way as a ribbon turned towards the camera.
 * OnLateFrame drops old points and adds new ones; Submit joins them into quads, from the oldest to
 * the newest.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace sawline {

void TrailRenderer::OnLateFrame()
{
    constexpr float minStep = 0.01f;
    const double now = Time::PreciseNow();
    std::erase_if(points, [&](const Point& point) { return now - point.time > lifetime; });
    const Vec3 position = GetTransform().Position();
    // An object at rest adds no points, so its trail runs out from the tail.
    if (points.empty() || glm::distance(points.back().position, position) > minStep)
        points.push_back({position, now});
}

void TrailRenderer::OnDisable()
{
    Drawable::OnDisable();
    Clear();
}

void TrailRenderer::Submit(DrawList& list)
{
    if (points.size() < 2)
        return;
    static const auto blended = Material::Unlit(BlendMode::Alpha);
    static const auto additive = Material::Unlit(BlendMode::Additive);
    Geometry& ribbon = list.AddGeometry(isAdditive ? *additive : *blended, points.back().position);
    const Vec3 view = list.GetCamera().GetTransform().Forward();

    const size_t last = points.size() - 1;
    const auto edgesAt = [&](size_t i) {
        const float along = 1 - static_cast<float>(i) / static_cast<float>(last);
        // The direction between both neighbours smooths the bends; the two ends use themselves for
        // the missing one.
        const Vec3 heading = points[std::min(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalized(glm::cross(heading, view)) * (width / 2 * widthAlongTrail.Evaluate(along));
        const Color tint = color.Evaluate(along);
        return std::pair(Vertex{points[i].position - side, {}, tint}, Vertex{points[i].position + side, {}, tint});
    };
    auto behind = edgesAt(0);
    for (size_t i = 1; i <= last; ++i) {
        const auto ahead = edgesAt(i);
        ribbon.AddQuad(behind.first, ahead.first, ahead.second, behind.second);
        // Neighbouring quads share an edge, so the ribbon has no gaps where it turns.
        behind = ahead;
    }
}

} // namespace sawline
