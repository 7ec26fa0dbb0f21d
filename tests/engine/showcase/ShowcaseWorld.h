#pragma once

#include "engine/render/Camera.h"

namespace sawline::test {

// A small island that uses everything the renderer can do. The ground is y = 0, and the middle is left free.
struct ShowcaseWorld {
    Camera& camera;
    // What a second camera sees of a cart on a layer of its own, on a clear background.
    std::shared_ptr<const Texture> portrait;
};

ShowcaseWorld BuildShowcaseWorld(SceneObject& parent);

} // namespace sawline::test
