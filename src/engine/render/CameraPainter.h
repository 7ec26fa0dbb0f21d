#pragma once

#include "engine/render/ShadowMap.h"

#include <optional>

namespace sawline {

// Draws one camera's picture, and keeps the buffers for that from frame to frame.
class CameraPainter {
public:
    void Paint(const Camera& camera);

private:
    void DrawShadows(const DrawList& list, ShaderValues& passValues);
    void FitPicture(Vec2Int size);
    void Deliver(const Camera& camera);

    // The world as it is drawn, before its edges are smoothed.
    struct Picture {
        explicit Picture(Vec2Int size);

        std::shared_ptr<Texture> texture;
        gl::Framebuffer target;
        Material smoothing{"smooth-edges"};
    };

    std::optional<ShadowMap> shadowMap;
    std::optional<Picture> picture;
};

} // namespace sawline
