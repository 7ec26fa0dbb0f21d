/*
 * Keeps lines in world space until their time is up, and turns them into ribbons two pixels wide
 * for each camera that draws them. The width is worked out on the screen of that camera, so it
 * does not shrink with distance.
 */
#include "engine/render/DebugLines.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace sawline::DebugLines {

namespace {

constexpr float halfWidth = 1; // pixels

struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
    double endTime;
};

std::vector<Line>& LiveLines()
{
    static std::vector<Line> lines;
    static int64_t frame = 0;
    // True only on the first call in a new frame, so lines are dropped at most once a frame. A
    // line of duration 0 therefore stays for all cameras of its frame.
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        std::erase_if(lines, [](const Line& line) { return line.endTime < Time::PreciseNow(); });
    return lines;
}

const Material& LineMaterial()
{
    // Batches keep a pointer to the material, so it has to outlive the frame.
    static const Material material = [] {
        Material onTop("unlit", BlendMode::Alpha);
        onTop.queue = RenderQueue::overlay;
        onTop.testsDepth = false;
        return onTop;
    }();
    return material;
}

void AddRibbon(Geometry& geometry, const Line& line, const Camera& camera)
{
    const Vec3 from = camera.WorldToScreenPoint(line.from);
    const Vec3 to = camera.WorldToScreenPoint(line.to);
    // The line's direction on the screen, turned by a quarter. From (0, 0) to (10, 0) it gives (0,
    // 1), so the corners lie one pixel below and above. Its z of 0 leaves the depth of both ends
    // as it was.
    const Vec3 side = Normalized(Vec3(from.y - to.y, to.x - from.x, 0)) * halfWidth;
    const auto corner = [&](Vec3 screen) {
        return Vertex{.position = camera.ScreenToWorldPoint(screen), .color = line.color};
    };
    geometry.AddQuad(corner(from - side), corner(from + side), corner(to + side), corner(to - side));
}

} // namespace

void Draw(Vec3 from, Vec3 to, Color color, float duration)
{
    LiveLines().push_back({from, to, color, Time::PreciseNow() + duration});
}

void Submit(DrawList& list)
{
    // With no lines the geometry stays empty, and the list drops its batch.
    Geometry& geometry = list.AddGeometry(LineMaterial(), {});
    for (const Line& line : LiveLines())
        AddRibbon(geometry, line, list.GetCamera());
}

} // namespace sawline::DebugLines
