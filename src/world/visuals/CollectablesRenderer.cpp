#include "world/visuals/CollectablesRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/model/Model.h"
#include "world/collectables/CollectableResource.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sawline {

namespace {

// The piece of the ground that a camera sees, in x and z, with its corners pushed outwards.
class Footprint {
public:
    Footprint(const Camera& camera, float tolerance)
    {
        const Vec3 eye = camera.GetTransform().Position();
        std::ranges::transform(camera.FrustumCorners(camera.farClip), corners.begin(), [eye](Vec3 corner) {
            const Vec3 sight = Normalized(corner - eye);
            const float distance = sight.y < 0 ? std::max(-eye.y / sight.y, 0.0f) : 0;
            return Vec2(eye.x, eye.z) + Vec2(sight.x, sight.z) * distance;
        });
        const Vec2 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
        for (Vec2& corner : corners)
            corner += Normalized(corner - middle) * tolerance;
    }

    bool Contains(Vec2 point) const
    {
        bool isInside = false;
        Vec2 from = corners.back();
        for (Vec2 to : corners) {
            if ((point.y < from.y) != (point.y < to.y))
                isInside ^= point.x < to.x + (point.y - to.y) * (from.x - to.x) / (from.y - to.y);
            from = to;
        }
        return isInside;
    }

private:
    std::array<Vec2, 4> corners;
};

} // namespace

void CollectablesRenderer::Add(CollectableResource& collectable)
{
    collectable.rendererSlot = collectables.size();
    collectables.push_back(&collectable);
}

void CollectablesRenderer::Remove(CollectableResource& collectable)
{
    const size_t slot = collectable.rendererSlot;
    if (slot >= collectables.size() || collectables[slot] != &collectable)
        return;
    collectables[slot] = collectables.back();
    collectables[slot]->rendererSlot = slot;
    collectables.pop_back();
}

void CollectablesRenderer::Submit(DrawList& list)
{
    const Footprint footprint(list.GetCamera(), cullingTolerance);
    const Mat4 wagonRotation = cargoWagon ? glm::mat4_cast(cargoWagon->Rotation()) : Mat4(1);

    for (auto& [material, matrices] : renderMatricesBuffer)
        matrices.clear();
    for (const CollectableResource* collectable : collectables) {
        const Vec3 position = collectable->GetWorldPosition();
        if (!footprint.Contains({position.x, position.z}))
            continue;
        Mat4 matrix = glm::scale(collectable->IsInWagon() ? wagonRotation : Mat4(1), collectable->Scale);
        matrix[3] = Vec4(position, 1);
        renderMatricesBuffer[collectable->Material.get()].push_back(matrix);
    }

    const Mesh& mesh = *Model::Load("tiles/nugget").AsMesh();
    for (const auto& [material, matrices] : renderMatricesBuffer)
        if (!matrices.empty())
            list.AddInstances(mesh, 0, *material, matrices);
}

} // namespace sawline
