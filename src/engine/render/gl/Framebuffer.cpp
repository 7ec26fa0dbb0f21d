/*
 * Lets draws go into a texture, with a depth buffer of its own if asked for. It keeps no share in
 * the texture, whose owner must keep it alive. Binding sets the viewport too, because GL does not
 * store that with the framebuffer.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/platform/Screen.h"
#include "engine/render/gl/TextureObject.h"

namespace sawline::gl {

Framebuffer::Framebuffer(const Texture& texture, bool hasDepth) : width(texture.width), height(texture.height)
{
    glGenFramebuffers(1, &id);
    // The attachments go to the bound framebuffer, which stays bound after construction.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.OnGpu().Id(), 0);
    if (hasDepth)
        depth = AttachDepth();
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &id);
    // Without depth the id is 0, which GL ignores.
    glDeleteRenderbuffers(1, &depth);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glViewport(0, 0, width, height);
}

void Framebuffer::BindScreen(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(Screen::Origin().x, Screen::Origin().y, width, height);
}

GLuint Framebuffer::AttachDepth() const
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace sawline::gl
