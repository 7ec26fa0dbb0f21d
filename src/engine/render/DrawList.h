#pragma once

#include "engine/render/Batch.h"
#include "engine/render/Frustum.h"
#include "engine/render/ShadowArea.h"

#include <deque>
#include <map>

namespace sawline {

class Camera;

// What one camera draws in one frame: culled, batched and in order. It needs no graphics context, and it only points to
// the meshes, materials and blocks that it is given.
class DrawList {
public:
    // Collects the enabled drawables, the frame's instanced draws and the debug lines.
    explicit DrawList(const Camera& camera);

    const Camera& GetCamera() const { return camera; }

    // Left out if neither it nor its shadow can be seen. The last material also serves the submeshes beyond it.
    void AddMesh(const Mesh& mesh, const MaterialList& materials, const Mat4& matrix, const PropertyBlock* block,
                 bool castsShadows, bool receivesShadows = true);
    // One draw call, not culled. The block may hold a list of values with an entry per matrix.
    void AddInstances(const Mesh& mesh, size_t submesh, const Material& material, std::span<const Mat4> matrices,
                      const PropertyBlock* block = nullptr, bool castsShadows = false);
    // Empty geometry to fill with world-space triangles, drawn this once. `center` gives its place among the
    // transparent things.
    Geometry& AddGeometry(const Material& material, Vec3 center, const PropertyBlock* block = nullptr);

    const std::vector<Batch>& Batches() const { return visible.batches; }
    const std::vector<Batch>& ShadowCasters() const { return casters.batches; }
    const ShadowArea& Shadows() const { return shadowArea; }

private:
    struct Pass {
        // The batch like this one that such instances share, until it is a full portion.
        Batch& Shared(const Batch& kind);

        Frustum frustum;
        std::vector<Batch> batches;
        std::map<std::tuple<const Geometry*, const Material*, bool>, std::vector<size_t>> sharedIndices;
    };

    void JoinFrameGeometry();
    float OrderOf(const Material& material, Vec3 center, float size) const;

    const Camera& camera;
    Vec3 viewDirection;
    ShadowArea shadowArea;
    bool hasShadows;
    Pass visible;
    Pass casters;
    std::deque<Geometry> frameGeometry;
};

} // namespace sawline
