#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace sawline::gl {

// Something other than the screen to draw into.
class Framebuffer {
public:
    // Draws into the texture, with or without depth.
    explicit Framebuffer(const Texture& texture, bool hasDepth = false);
    // Draws into buffers of its own, with depth and that many samples a pixel.
    Framebuffer(int width, int height, int samples);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Sends the following draws to the whole of it.
    void Bind() const;
    static void BindScreen(int width, int height);

    // Copies its colours, with the samples averaged, to whatever is bound.
    void CopyToBound() const;

    const int width;
    const int height;

private:
    GLuint AttachBuffer(GLenum attachment, GLenum format, int samples) const;

    GLuint id = 0;
    GLuint color = 0;
    GLuint depth = 0;
};

} // namespace sawline::gl
