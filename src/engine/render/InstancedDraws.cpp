/*
 * Stores the instanced draws asked for during a frame and hands them to each draw list that asks.
 * Submitting leaves the requests in place, so that several cameras can draw them; the first access
 * in a later frame drops them.
 */
#include "engine/render/InstancedDraws.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace sawline::InstancedDraws {

namespace {

struct Request {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Material> material;
    std::vector<Mat4> matrices;
    Options options;
};

// Forgets earlier frames by itself, since most frames of a headless run are never drawn.
std::vector<Request>& RequestsOfThisFrame()
{
    static std::vector<Request> requests;
    static int64_t frame = 0;
    // The exchange stores the current count and returns the former one, so only the first call in
    // a new frame clears.
    if (std::exchange(frame, Time::FrameCount()) != Time::FrameCount())
        requests.clear();
    return requests;
}

} // namespace

void Draw(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material, std::span<const Mat4> matrices,
          Options options)
{
    // Checked here, where the caller can still be found, because `Submit` dereferences both
    // pointers without looking.
    if (!mesh || !material || options.submesh >= mesh->Submeshes().size())
        throw std::invalid_argument("An instanced draw needs a material and a mesh with that submesh");
    // The matrices are copied since the span may view a temporary, and the shared pointers keep
    // mesh and material alive until the frame's requests are dropped.
    RequestsOfThisFrame().push_back(
        {std::move(mesh), std::move(material), {matrices.begin(), matrices.end()}, std::move(options)});
}

void Submit(DrawList& list)
{
    // The list receives the address of the stored block, so no request may be added or cleared
    // until that list has been drawn.
    for (const auto& [mesh, material, matrices, options] : RequestsOfThisFrame())
        list.AddInstances(*mesh, options.submesh, *material, matrices, &options.block, options.castsShadows);
}

} // namespace sawline::InstancedDraws
