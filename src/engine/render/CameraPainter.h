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
    void FitBuffers(Vec2Int size);
    void Deliver(const Camera& camera);

    std::optional<ShadowMap> shadowMap;
    std::optional<gl::Framebuffer> multisampled;
    std::optional<gl::Framebuffer> resolved;
};

} // namespace sawline
