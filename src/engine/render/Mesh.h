#pragma once

#include "engine/render/Geometry.h"

#include <memory>

namespace sawline {

namespace gl {
class GeometryBuffers;
}

// Geometry that never changes and stays on the graphics card, in one submesh per material slot.
class Mesh {
public:
    // A square of side 1 around the origin that lies on the ground, with u along x and v along z.
    static const std::shared_ptr<const Mesh>& Plane();
    // The same square upright, facing a camera that looks along +z.
    static const std::shared_ptr<const Mesh>& Quad();

    explicit Mesh(Geometry geometry);
    // The shadow caster is drawn in its place into shadow maps: a plainer shape, whose shadow looks the same once it is
    // blurred. It has a submesh for each of this one's.
    explicit Mesh(std::vector<Geometry> parts, std::shared_ptr<const Mesh> shadowCaster = nullptr);

    const std::vector<Geometry>& Submeshes() const { return submeshes; }
    const Mesh& ShadowCaster() const { return shadowCaster ? *shadowCaster : *this; }
    const Bounds& LocalBounds() const { return bounds; }
    int TriangleCount() const;

    gl::GeometryBuffers& OnGpu(size_t submesh) const;

private:
    std::vector<Geometry> submeshes;
    std::shared_ptr<const Mesh> shadowCaster;
    Bounds bounds;
    mutable std::vector<std::shared_ptr<gl::GeometryBuffers>> buffers;
};

} // namespace sawline
