/*
 * Sets up a texture on the graphics card from a Texture's size, format, filter and wrap, and fills
 * it on request. The constructor copies no pixels, so Upload has to run before the first draw;
 * Texture::OnGpu sees to that.
 */
#include "engine/render/gl/TextureObject.h"

#include <algorithm>
#include <bit>

namespace sawline::gl {

TextureObject::TextureObject(const Texture& texture)
{
    const bool isAlpha = texture.format == TextureFormat::Alpha;
    const bool isMipmapped = texture.filter == TextureFilter::Mipmapped;
    // Enough levels to halve the longer side down to one texel: 256 gives 9, and so does 300.
    const int levels = isMipmapped ? int(std::bit_width(unsigned(std::max(texture.width, texture.height)))) : 1;
    glGenTextures(1, &id);
    Bind();
    // This storage can never change its size, so Upload only replaces the contents.
    glTexStorage2D(GL_TEXTURE_2D, levels, isAlpha ? GL_R8 : GL_RGBA8, texture.width, texture.height);

    const GLint filter = texture.filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // The single channel is stored as red, and shaders find it in alpha.
    if (isAlpha) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

TextureObject::~TextureObject()
{
    glDeleteTextures(1, &id);
}

void TextureObject::Upload(const Texture& texture)
{
    Bind();
    // GL expects rows to start at multiples of four bytes by default, which would skew an Alpha
    // texture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.width, texture.height,
                    texture.format == TextureFormat::Alpha ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.Pixels().data());
    // The smaller levels do not follow the first by themselves.
    if (texture.filter == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace sawline::gl
