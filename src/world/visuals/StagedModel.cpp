/*
 * Shows damage by swapping the mesh of one renderer, and sets glow in that renderer's property
 * block rather than in the material, which it only reads.
 */
#include "world/visuals/StagedModel.h"

namespace sawline {

StagedModel::StagedModel(SceneObject& root, MeshRenderer& renderer, std::span<const std::shared_ptr<const Mesh>> stages)
    : root(root), renderer(renderer), visualStages(stages)
{
    if (stages.empty())
        throw std::logic_error(root.name + " has no damage stages");
}

StagedModel::~StagedModel()
{
    // The scene object may already have been destroyed by other means.
    if (root)
        root->Destroy();
}

void StagedModel::SetStage(int index)
{
    const int last = StagesCount() - 1;
    // Stages count down while meshes run from whole to worn: with four meshes, index 3 shows mesh
    // 0 and index 0 shows mesh 3.
    renderer->mesh = visualStages[last - Clamp(index, 0, last)];
    renderer->SetEnabled(true);
}

Vec3 StagedModel::TopPosition() const
{
    const Bounds bounds = renderer->WorldBounds();
    return bounds.Center() + Axis::up * bounds.Extents().y;
}

void StagedModel::SetGlow(Color color, float intensity)
{
    static const ShaderProperty glowColor("_GlowColor");
    const Color own = renderer->materials.front()->GetColor(glowColor);
    renderer->propertyBlock.SetColor(glowColor, Lerp(own, color, intensity));
}

void StagedModel::SetGlowFill(Color color)
{
    static const ShaderProperty glowFillColor("_GlowFillColor");
    renderer->propertyBlock.SetColor(glowFillColor, color);
}

} // namespace sawline
