/*
 * Owns one GL texture from construction to destruction; it cannot be copied, as two owners would
 * delete the same id.
 */
#pragma once

#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

namespace sawline::gl {

// A texture's copy on the graphics card.
class TextureObject {
public:
    explicit TextureObject(const Texture& texture);
    ~TextureObject();
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;

    // Expects the size and format that the constructor was given.
    void Upload(const Texture& texture);
    void Bind() const { glBindTexture(GL_TEXTURE_2D, id); }
    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

} // namespace sawline::gl
