/*
 * Adds the living particles of one system to a camera's draw list, as flat sprites from the shared
 * sheet or, if the settings name a model, as tinted copies of its mesh.
 */
#include "engine/effects/ParticleRenderer.h"

#include "engine/effects/ParticleSprites.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace sawline {

void ParticleRenderer::Submit(DrawList& list)
{
    if (system.ParticleCount() == 0)
        return;
    if (!system.settings.model.empty()) {
        SubmitModels(list);
        return;
    }
    Geometry& geometry =
        list.AddGeometry(ParticleSpriteMaterial(system.settings.isAdditive), GetTransform().Position());
    AppendParticleSprites(system, list.GetCamera().GetTransform().Rotation(), geometry);
}

void ParticleRenderer::SubmitModels(DrawList& list) const
{
    // Only the model's first submesh is shown, so the mesh must have at least one.
    const Geometry& model = Model::Load(system.settings.model).AsMesh()->Submeshes().front();
    Geometry& geometry = list.AddGeometry(*Material::Standard(), GetTransform().Position());

    for (const ParticleSystem::Appearance& particle : system.Appearances()) {
        if (particle.size <= 0)
            continue;
        // The tumble about the particle's own axis comes first; the yaw then turns the result
        // about the vertical.
        const Quat rotation = AngleAxis(particle.yaw, Axis::up) * AngleAxis(particle.rotation, particle.tumbleAxis);
        const Mat4 placed = glm::translate(Mat4(1), particle.position) * glm::mat4_cast(rotation);
        // All copies share one vertex list, so the tint must start at this copy's first vertex or
        // earlier particles would be tinted again.
        const size_t first = geometry.vertices.size();
        geometry.Append(model, glm::scale(placed, Vec3(particle.size)));
        for (Vertex& vertex : std::span(geometry.vertices).subspan(first))
            vertex.color = vertex.color * particle.color;
    }
}

} // namespace sawline
