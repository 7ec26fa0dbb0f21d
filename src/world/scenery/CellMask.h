#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace sawline {

// A texture with one texel for each cell of the grid, each set or not. None is set at first.
class CellMask {
public:
    explicit CellMask(Vec2Int size) : texture(std::make_shared<Texture>(size.x, size.y, TextureFormat::Alpha)) {}

    // False outside the grid.
    bool IsSet(Vec2Int cell) const
    {
        const bool isInside = cell.x >= 0 && cell.y >= 0 && cell.x < texture->width && cell.y < texture->height;
        return isInside && texture->Pixels()[cell.x + cell.y * texture->width] != 0;
    }

    void Set(Vec2Int cell, bool value)
    {
        const uint8_t texel = value ? 255 : 0;
        texture->SetPixels(cell.x, cell.y, 1, 1, {&texel, 1});
    }

    const std::shared_ptr<Texture> texture;
};

} // namespace sawline
