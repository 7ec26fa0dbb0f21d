#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace sawline {

// A part of a texture, in texture coordinates.
struct TextureRegion {
    std::shared_ptr<const Texture> texture;
    Rect area{Vec2(0), Vec2(1)};
};

// Packs small pictures row by row into shared pages, so that the interface draws many of them in one call.
class SpriteAtlas {
public:
    // Where the picture is to be drawn from. One that is too large to be worth it stays a texture of its own.
    TextureRegion Add(const std::shared_ptr<const Texture>& picture);

private:
    Vec2Int Reserve(Vec2Int size);

    std::shared_ptr<Texture> page;
    Vec2Int cursor{0};
    int rowHeight = 0;
};

} // namespace sawline
