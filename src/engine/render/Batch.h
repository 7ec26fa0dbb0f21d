#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace sawline {

// One draw call: the same triangles in the same material at any number of places.
struct Batch {
    // The upper three rows of an object's matrix, which is all that shaders need of it.
    using Instance = glm::mat3x4;

    // A software renderer fills pixels on other threads while this one goes on with the next triangles, provided that
    // it is handed its work in portions.
    static constexpr int trianglesPerPortion = 10000;

    void AddInstance(const Mat4& matrix) { instances.emplace_back(glm::transpose(matrix)); }
    int TriangleCount() const { return geometry->TriangleCount() * int(instances.size()); }

    const Geometry* geometry = nullptr;
    const Material* material = nullptr;
    const PropertyBlock* block = nullptr;
    // The mesh whose submesh the geometry is, unless it was made for this frame.
    const Mesh* mesh = nullptr;
    size_t submesh = 0;
    bool receivesShadows = true;
    std::vector<Instance> instances;
    // Within a render queue, lower is drawn first.
    float order = 0;
};

} // namespace sawline
