#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace sawline::gl {

// Something other than the screen to draw into.
class Framebuffer {
public:
    // Draws into the texture, with or without depth.
    explicit Framebuffer(const Texture& texture, bool hasDepth = false);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Sends the following draws to the whole of it.
    void Bind() const;
    // The screen may be only a part of the window. A clear reaches all of the window all the same.
    static void BindScreen(int width, int height);

    const int width;
    const int height;

private:
    GLuint AttachDepth() const;

    GLuint id = 0;
    GLuint depth = 0;
};

} // namespace sawline::gl
