#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Framebuffer.h"

namespace sawline {

// A picture of the ground from the sun that holds the height of what covers it. Unlike a depth map it can be blurred
// once, after which a soft shadow costs a pixel one texture read: that is what a software renderer can afford.
class ShadowMap {
public:
    explicit ShadowMap(Vec2Int texels);

    Vec2Int Texels() const { return {sharp->width, sharp->height}; }

    // Draws the list's casters, and adds what "include/lighting.glsl" needs to read the result.
    void Draw(const DrawList& list, ShaderValues& passValues);

private:
    void Blur();

    std::shared_ptr<Texture> sharp;
    std::shared_ptr<Texture> blurred;
    gl::Framebuffer sharpTarget;
    gl::Framebuffer blurredTarget;
    Material blur{"shadow-blur"};
};

} // namespace sawline
