#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sawline {

class DrawList;

// Many copies of a mesh that have no scene objects. They are on the default layer, and the caller does the culling.
namespace InstancedDraws {

struct Options {
    size_t submesh = 0;
    // May hold lists with an entry per matrix, such as the standard shaders' "_InstanceColor".
    PropertyBlock block;
    bool castsShadows = false;
};

// Draws the mesh once per matrix with a single call, in this frame only.
void Draw(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, std::span<const Mat4> matrices,
          Options options = {});

// For the renderer.
void Submit(DrawList& list);

} // namespace InstancedDraws

} // namespace sawline
