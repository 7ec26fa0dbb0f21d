/*
 * Gathers all that one camera draws into two sets of batches, the visible ones and the shadow
 * casters. The constructor does the whole job: it lets drawables, instanced draws and debug lines
 * submit themselves through the Add methods, then drops empty batches, sorts the visible ones and
 * joins neighbours made for this frame. Batches only point to meshes, materials and property
 * blocks, so those must stay alive and unchanged until the list has been drawn.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Drawable.h"
#include "engine/render/InstancedDraws.h"

namespace sawline {

namespace {

bool HaveEqualBlocks(const Batch& a, const Batch& b)
{
    // Two blocks are compared by content, but a missing block equals only another missing one.
    return a.block && b.block ? *a.block == *b.block : a.block == b.block;
}

} // namespace

DrawList::DrawList(const Camera& camera)
    : camera(camera),
      viewDirection(camera.GetTransform().Forward()),
      shadowArea(camera),
      hasShadows(camera.lighting.shadowStrength > 0),
      visible{Frustum(camera.ViewProjection())},
      casters{Frustum(shadowArea.matrix)}
{
    for (Drawable* drawable : Drawable::AllEnabled()) {
        if (camera.Sees(drawable->Object().Layer()))
            drawable->Guarded("drawing", [&] { drawable->Submit(*this); });
    }
    // Instanced draws and debug lines have no object of their own, so they count as part of the
    // default layer.
    if (camera.Sees(SceneObject::defaultLayer)) {
        InstancedDraws::Submit(*this);
        DebugLines::Submit(*this);
    }

    // Can only happen now, because geometry is filled after its batch was added. It shifts the
    // positions that Shared remembers, so nothing may be added through Shared from here on.
    std::erase_if(visible.batches, [](const Batch& batch) { return batch.TriangleCount() == 0; });
    // A stable sort leaves batches with equal queue and order as they were submitted.
    std::ranges::stable_sort(visible.batches, {},
                             [](const Batch& batch) { return std::pair(batch.material->queue, batch.order); });
    // Joins only neighbours, so it has to follow the sort.
    JoinFrameGeometry();
}

void DrawList::AddMesh(const Mesh& mesh, const MaterialList& materials, const Mat4& matrix, const PropertyBlock* block,
                       bool castsShadows, bool receivesShadows)
{
    const Bounds bounds = Transformed(mesh.LocalBounds(), matrix);
    const bool isVisible = visible.frustum.Touches(bounds);
    // An object outside the view can still throw a shadow into it, so the two tests are separate.
    // One that lies wholly at or below height 0 casts none.
    const bool isShadowVisible = castsShadows && hasShadows && bounds.max.y > 0 && casters.frustum.Touches(bounds);
    if ((!isVisible && !isShadowVisible) || materials.empty())
        return;

    const Mesh& caster = mesh.ShadowCaster();
    for (size_t submesh = 0; submesh < mesh.Submeshes().size(); ++submesh) {
        // The last material serves all further submeshes: three submeshes with two materials use
        // 0, 1 and 1.
        const Material* material = materials[std::min(submesh, materials.size() - 1)].get();
        if (!material)
            continue;
        // The caster mesh is read with the same index, so it needs a submesh for each one of the
        // drawn mesh.
        if (isShadowVisible && material->writesDepth && !caster.Submeshes()[submesh].IsEmpty()) {
            // Leaves out material and block, so that objects that look different can still share
            // one caster batch.
            const Batch kind{.geometry = &caster.Submeshes()[submesh], .mesh = &caster, .submesh = submesh};
            casters.Shared(kind).AddInstance(matrix);
        }
        if (!isVisible)
            continue;

        Batch batch{.geometry = &mesh.Submeshes()[submesh], .mesh = &mesh, .submesh = submesh};
        batch.material = material;
        batch.receivesShadows = receivesShadows;
        // An empty block becomes null, so that it matches objects without a block and can share
        // their batch.
        batch.block = block && !block->IsEmpty() ? block : nullptr;
        batch.order = OrderOf(*material, bounds.Center(), glm::length(bounds.Size()));
        // Each transparent object keeps a batch of its own, because it has to be sorted by its own
        // depth.
        const bool standsAlone = material->queue >= RenderQueue::transparent;
        (standsAlone ? visible.batches.emplace_back(batch) : visible.Shared(batch)).AddInstance(matrix);
    }
}

void DrawList::AddInstances(const Mesh& mesh, size_t submesh, const Material& material, std::span<const Mat4> matrices,
                            const PropertyBlock* block, bool castsShadows)
{
    if (matrices.empty())
        return;
    Batch batch{&mesh.Submeshes().at(submesh), &material, block, &mesh, submesh};
    // Column 3 of a matrix is its position. The first instance decides the order for all of them,
    // and none is tested against the view.
    batch.order = OrderOf(material, matrices.front()[3], 0);
    for (const Mat4& matrix : matrices)
        batch.AddInstance(matrix);
    // The casters get a copy, which has to be taken before the batch is moved away.
    if (castsShadows && hasShadows)
        casters.batches.push_back(batch);
    visible.batches.push_back(std::move(batch));
}

Geometry& DrawList::AddGeometry(const Material& material, Vec3 center, const PropertyBlock* block)
{
    // The caller fills this after the method returns, so it must keep its address while more
    // geometry is added.
    Geometry& geometry = frameGeometry.emplace_back();
    Batch& batch = visible.batches.emplace_back(Batch{&geometry, &material, block});
    batch.order = OrderOf(material, center, 0);
    // Vertices are given in world space, so the matrix changes nothing.
    batch.AddInstance(Mat4(1));
    return geometry;
}

Batch& DrawList::Pass::Shared(const Batch& kind)
{
    // Finds a batch of the same kind with room left, or starts one. With a mesh of 3000 triangles,
    // the fourth instance brings a batch to 12000 and the fifth starts another. The returned
    // reference holds only until the next batch is added.
    std::vector<size_t>& indices = sharedIndices[{kind.geometry, kind.material, kind.receivesShadows}];
    for (const size_t index : indices) {
        Batch& batch = batches[index];
        if (batch.TriangleCount() < Batch::trianglesPerPortion && HaveEqualBlocks(batch, kind))
            return batch;
    }
    indices.push_back(batches.size());
    return batches.emplace_back(kind);
}

// Particles, trails and texts that follow each other in the same material become one draw.
void DrawList::JoinFrameGeometry()
{
    std::vector<Batch> joined;
    Geometry* run = nullptr;
    for (Batch& batch : visible.batches) {
        Batch* last = joined.empty() ? nullptr : &joined.back();
        // A batch without a mesh has one instance with an identity matrix, so its vertices can be
        // appended as they are.
        if (!last || last->mesh || batch.mesh || last->material != batch.material || !HaveEqualBlocks(*last, batch)) {
            joined.push_back(std::move(batch));
            continue;
        }
        // The first join copies the geometry and later ones append to that copy. For A, B and C in
        // a row, B makes a copy of A and is added to it, and C finds the copy already in place.
        if (last->geometry != run)
            last->geometry = run = &frameGeometry.emplace_back(*last->geometry);
        run->Append(*batch.geometry);
    }
    visible.batches = std::move(joined);
}

// Transparent things go back to front. Opaque ones go from small to large, so that what is large is not shaded where
// something smaller stands in front of it.
float DrawList::OrderOf(const Material& material, Vec3 center, float size) const
{
    // For a camera that looks along z, centres at 5 and 20 give -5 and -20, so the farther one is
    // drawn first.
    return material.queue >= RenderQueue::transparent ? -glm::dot(center, viewDirection) : size;
}

} // namespace sawline
