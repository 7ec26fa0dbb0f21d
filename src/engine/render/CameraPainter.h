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
    void FitBuffers(const Camera& camera);
    void Deliver(const Camera& camera);

    std::optional<ShadowMap> shadowMap;
    std::optional<gl::Framebuffer> multisampled;
    std::optional<gl::Framebuffer> resolved; // only where the screen cannot take the samples itself
    GLenum pictureFormat = GL_RGBA8;
    bool areForScreen = false;
    bool isScreenChecked = false;
};

} // namespace sawline
