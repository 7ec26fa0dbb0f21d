#include "engine/render/gl/Framebuffer.h"

#include "engine/render/gl/TextureObject.h"

namespace sawline::gl {

Framebuffer::Framebuffer(const Texture& texture, bool hasDepth) : width(texture.width), height(texture.height)
{
    glGenFramebuffers(1, &id);
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.OnGpu().Id(), 0);
    if (hasDepth)
        depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 0);
}

Framebuffer::Framebuffer(int width, int height, int samples) : width(width), height(height)
{
    glGenFramebuffers(1, &id);
    Bind();
    color = AttachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
    depth = AttachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(1, &color);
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
    glViewport(0, 0, width, height);
}

void Framebuffer::CopyToBound() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

GLuint Framebuffer::AttachBuffer(GLenum attachment, GLenum format, int samples) const
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace sawline::gl
