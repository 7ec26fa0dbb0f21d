/*
 * Paints gradient noise into one texture, made at the first call and shared by later ones.
 */
#include "world/scenery/NoiseTexture.h"

#include "engine/math/Random.h"
#include "world/grid/CellRange.h"

namespace sawline {

namespace {

constexpr int side = 256;

// Blends random slopes at the corners of a lattice that wraps round.
float Noise(Vec2 uv, int period)
{
    const Vec2 point = uv * static_cast<float>(period);
    const Vec2Int cell(point);
    const auto rise = [&](int dx, int dy) {
        const Vec2Int corner = cell + Vec2Int(dx, dy);
        const Vec2Int wrapped = corner % period;
        // The seed depends only on the period and the wrapped corner, so the four cells round a
        // corner agree on its slope, and so do opposite edges of the texture.
        RandomGenerator dice((period * side + wrapped.x) * side + wrapped.y);
        return glm::dot(Vec2{dice.Value(), dice.Value()} * 2.0f - 1.0f, point - Vec2(corner));
    };
    const Vec2 t = glm::smoothstep(0.0f, 1.0f, point - Vec2(cell));
    return 0.5f + Lerp(Lerp(rise(0, 0), rise(1, 0), t.x), Lerp(rise(0, 1), rise(1, 1), t.x), t.y) * 0.85f;
}

std::shared_ptr<const Texture> Paint()
{
    std::vector<uint8_t> bytes;
    for (Vec2Int texel : CellRange(Vec2Int(side))) {
        // At a cell's centre the blended slopes can come near 1, and 0.5 + 0.85 is 1.35, so the
        // value is clamped before it becomes a byte.
        for (const int period : {6, 16, 44})
            bytes.push_back(static_cast<uint8_t>(Clamp01(Noise(Vec2(texel) / float{side}, period)) * 255));
        bytes.push_back(255);
    }
    const auto texture =
        std::make_shared<Texture>(side, side, TextureFormat::Rgba, TextureFilter::Bilinear, TextureWrap::Repeat);
    texture->SetPixels(bytes);
    return texture;
}

} // namespace

const std::shared_ptr<const Texture>& NoiseTexture()
{
    static const std::shared_ptr<const Texture> texture = Paint();
    return texture;
}

} // namespace sawline
