#include "world/scenery/InsideNearness.h"

#include <cmath>

namespace sawline {

namespace {

// A filtered read reaches a cell beyond its own, and the corners lie three quarters of a cell away.
constexpr int reachInCells = 2;
constexpr float towardsCorner = 0.75f;

// The mask read as the shader reads it: between cell centres, with the edge cells going on beyond the grid.
float Filtered(const CellMask& inside, Vec2Int size, Vec2 point)
{
    const Vec2 fromCentre = point - 0.5f;
    const Vec2 low = glm::floor(fromCentre);
    const Vec2 share = fromCentre - low;
    const auto at = [&](int x, int y) {
        return inside.IsSet(glm::clamp(Vec2Int(x, y), Vec2Int(0), size - 1)) ? 1.0f : 0.0f;
    };
    const int x = static_cast<int>(low.x);
    const int y = static_cast<int>(low.y);
    const float bottom = glm::mix(at(x, y), at(x + 1, y), share.x);
    const float top = glm::mix(at(x, y + 1), at(x + 1, y + 1), share.x);
    return glm::mix(bottom, top, share.y);
}

} // namespace

InsideNearness::InsideNearness(Vec2Int cells)
    : texture(std::make_shared<Texture>(cells.x * texelsPerCell, cells.y * texelsPerCell, TextureFormat::Alpha))
{
}

void InsideNearness::Update(const CellMask& inside, Vec2Int first, Vec2Int last)
{
    const Vec2Int cells(texture->width / texelsPerCell, texture->height / texelsPerCell);
    const Vec2Int low = glm::max(first - reachInCells, Vec2Int(0)) * texelsPerCell;
    const Vec2Int high = glm::min(last + reachInCells + 1, cells) * texelsPerCell;
    if (high.x <= low.x || high.y <= low.y)
        return;

    std::vector<std::uint8_t> texels;
    texels.reserve(static_cast<size_t>((high.x - low.x) * (high.y - low.y)));
    for (int y = low.y; y < high.y; ++y) {
        for (int x = low.x; x < high.x; ++x) {
            const Vec2 point = (Vec2(x, y) + 0.5f) / float(texelsPerCell);
            float nearness = 0;
            for (const Vec2& corner : {Vec2(1, 1), Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1)})
                nearness = std::max(nearness, Filtered(inside, cells, point + corner * towardsCorner));
            texels.push_back(static_cast<std::uint8_t>(std::lround(nearness * 255)));
        }
    }
    texture->SetPixels(low.x, low.y, high.x - low.x, high.y - low.y, texels);
}

} // namespace sawline
