#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace sawline {

// A sprite in the world, centred on its object and facing along its -z.
class SpriteRenderer : public Drawable {
public:
    explicit SpriteRenderer(Sprite sprite = {}, Vec2 size = Vec2(1)) : sprite(std::move(sprite)), size(size) {}

    Sprite sprite;
    Vec2 size; // world units
    Color color;
    bool facesCamera = false;

    // Its own, so the depth test and the queue can be changed.
    std::shared_ptr<Material> material = Material::Unlit();

    void Submit(DrawList& list) override;

private:
    PropertyBlock block;
};

// The object's matrix, or with `facesCamera` its position and scale under the rotation of the list's camera.
Mat4 PlacementInWorld(const Transform& transform, const DrawList& list, bool facesCamera);

} // namespace sawline
