/*
 * Gathers the visible collectables into groups by look and hands each group to the draw list as
 * one set of instances. Registered objects sit in a gapless list, and each stores its own index,
 * so adding and removing take constant time. The list holds plain pointers, so a collectable must
 * be removed before it dies.
 */
#include "world/visuals/CollectablesRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/model/Model.h"
#include "world/collectables/CollectableResource.h"
#include "world/visuals/GroundFootprint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sawline {

void CollectablesRenderer::Add(CollectableResource& collectable)
{
    collectable.rendererSlot = collectables.size();
    collectables.push_back(&collectable);
}

void CollectablesRenderer::Remove(CollectableResource& collectable)
{
    const size_t slot = collectable.rendererSlot;
    // A slot can be out of date, so the pointer stored there must match too; otherwise someone
    // else would be removed.
    if (slot >= collectables.size() || collectables[slot] != &collectable)
        return;
    // The last one fills the gap: removing slot 1 of 4 moves slot 3 to 1. The last one itself is
    // merely copied onto itself and popped.
    collectables[slot] = collectables.back();
    collectables[slot]->rendererSlot = slot;
    collectables.pop_back();
}

void CollectablesRenderer::Submit(DrawList& list)
{
    GroundFootprint footprint(list.GetCamera());
    // Only positions are tested, so the margin keeps objects that are centred just outside the
    // view but reach into it.
    footprint.Expand(cullingTolerance);
    const Mat4 wagonRotation = cargoWagon ? glm::mat4_cast(cargoWagon->Rotation()) : Mat4(1);

    // The vectors are emptied but kept, which lets them reuse their memory on the next call.
    for (auto& [look, matrices] : renderMatricesBuffer)
        matrices.clear();
    for (const CollectableResource* collectable : collectables) {
        const Vec3 position = collectable->GetWorldPosition();
        if (!footprint.Contains({position.x, position.z}))
            continue;
        Mat4 matrix = glm::scale(collectable->IsInWagon() ? wagonRotation : Mat4(1), collectable->Scale);
        // The fourth column is the translation. Setting it last keeps the position in world space,
        // untouched by the rotation and scale.
        matrix[3] = Vec4(position, 1);
        renderMatricesBuffer[{collectable->IsHighlighted, collectable->Material.get()}].push_back(matrix);
    }

    for (const auto& [look, matrices] : renderMatricesBuffer) {
        if (matrices.empty())
            continue;
        const auto [isHighlighted, material] = look;
        const Model& model = Model::Load(isHighlighted ? "abilities/perfect-cube" : "tiles/nugget");
        list.AddInstances(*model.AsMesh(), 0, *material, matrices);
    }
}

} // namespace sawline
