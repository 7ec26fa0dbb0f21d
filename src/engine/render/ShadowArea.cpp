#include "engine/render/ShadowArea.h"

#include "engine/render/Camera.h"

namespace sawline {

namespace {

constexpr float texelsPerEdge = 4; // the width of the blur
constexpr float sizeStep = 32;     // the map is made anew only when the view grows or shrinks by this many texels
constexpr float largestSize = 1024;
constexpr float margin = 1.5f; // the shadow on something tall is looked up beside it

Rect VisibleGround(const Camera& camera)
{
    const auto nearCorners = camera.FrustumCorners(camera.nearClip);
    const auto farCorners = camera.FrustumCorners(std::min(camera.farClip, camera.lighting.shadowDistance));
    Rect ground{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (size_t i = 0; i < nearCorners.size(); ++i) {
        const Vec3 from = nearCorners[i];
        const Vec3 to = farCorners[i];
        const Vec3 end = to.y < from.y ? Lerp(from, to, from.y / (from.y - to.y)) : to;
        ground = {glm::min(ground.min, Vec2(end.x, end.z)), glm::max(ground.max, Vec2(end.x, end.z))};
    }
    return ground;
}

} // namespace

ShadowArea::ShadowArea(const Camera& camera)
{
    const Rect ground = VisibleGround(camera);
    const Vec2 wanted = ground.Size() + 2 * margin;
    float texel = std::max(camera.lighting.shadowSoftness / texelsPerEdge, 0.001f);
    while (std::max(wanted.x, wanted.y) > texel * largestSize)
        texel *= 1.5f;
    texels = glm::ceil(wanted / texel / sizeStep) * sizeStep;

    const Vec2 center = glm::round(ground.Center() / texel) * texel;
    const Vec2 scale = 2.0f / (Vec2(texels) * texel);
    const Vec3 sun = camera.lighting.sunDirection;
    const Vec2 slide = -Vec2(sun.x, sun.z) / std::max(sun.y, 0.01f);
    matrix =
        Mat4(Vec4(scale.x, 0, 0, 0), Vec4(slide * scale, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(-center * scale, 0, 1));
}

} // namespace sawline
