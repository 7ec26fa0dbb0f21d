/*
 * Holds a mesh's submeshes in memory, measures them once at construction and makes the buffers of
 * each submesh when it is first asked for. The two built-in squares come from one helper and
 * differ only in the axis that v follows.
 */
#include "engine/render/Mesh.h"

#include "engine/render/gl/GeometryBuffers.h"

namespace sawline {

namespace {

// The cross product gives the facing: v along +z yields a normal of +y for the plane, and v along
// +y yields -z for the quad, towards its camera.
std::shared_ptr<const Mesh> MakeSquare(Vec3 vAxis)
{
    const auto corner = [vAxis](float u, float v) {
        return Vertex{.position = Axis::right * (u - 0.5f) + vAxis * (v - 0.5f),
                      .uv = {u, v},
                      .normal = glm::cross(vAxis, Axis::right)};
    };
    Geometry square;
    // With u to the right and v up, this order runs clockwise, which makes the side of the normal
    // the front.
    square.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
    return std::make_shared<const Mesh>(std::move(square));
}

Bounds BoundsOf(const std::vector<Geometry>& submeshes)
{
    // Starts empty so that the first vertex sets the box; starting from a default box would mix
    // its corners in. Without any vertices the result is the default bounds.
    std::optional<Bounds> bounds;
    for (const Geometry& submesh : submeshes) {
        for (const Vertex& vertex : submesh.vertices) {
            const Vec3 point = vertex.position;
            bounds = bounds ? Bounds{glm::min(bounds->min, point), glm::max(bounds->max, point)} : Bounds{point, point};
        }
    }
    return bounds.value_or(Bounds());
}

} // namespace

const std::shared_ptr<const Mesh>& Mesh::Plane()
{
    static const auto plane = MakeSquare(Axis::forward);
    return plane;
}

const std::shared_ptr<const Mesh>& Mesh::Quad()
{
    static const auto quad = MakeSquare(Axis::up);
    return quad;
}

Mesh::Mesh(Geometry geometry) : Mesh(std::vector<Geometry>{std::move(geometry)}) {}

// Members are initialised in the order of their declaration, so `submeshes` has taken over the
// parts before `bounds` and `buffers` read it. Keep that order in the class.
Mesh::Mesh(std::vector<Geometry> parts, std::shared_ptr<const Mesh> shadowCaster)
    : submeshes(std::move(parts)),
      shadowCaster(std::move(shadowCaster)),
      bounds(BoundsOf(submeshes)),
      buffers(submeshes.size())
{
    // The parameter of the same name has been moved from by now, hence `this->`. Equal counts let
    // one submesh index serve both meshes.
    if (this->shadowCaster && this->shadowCaster->submeshes.size() != submeshes.size())
        throw std::invalid_argument("A shadow caster needs a submesh for each of its mesh's");
}

int Mesh::TriangleCount() const
{
    int count = 0;
    for (const Geometry& submesh : submeshes)
        count += submesh.TriangleCount();
    return count;
}

gl::GeometryBuffers& Mesh::OnGpu(size_t submesh) const
{
    // `at` throws for an index out of range, which also guards the unchecked accesses below. The
    // vector is mutable so that a const mesh can fill it.
    if (!buffers.at(submesh))
        buffers[submesh] = std::make_shared<gl::GeometryBuffers>(submeshes[submesh]);
    return *buffers[submesh];
}

} // namespace sawline
