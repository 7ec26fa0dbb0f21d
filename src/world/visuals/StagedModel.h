#pragma once

#include "engine/render/MeshRenderer.h"

namespace sawline {

// The model of something that is mined: a renderer that shows one damage stage at a time and can glow.
// Its scene object goes when it does.
class StagedModel {
public:
    // The meshes run from whole to nearly gone, as a model file lists them, and must outlive this.
    StagedModel(SceneObject& root, MeshRenderer& renderer, std::span<const std::shared_ptr<const Mesh>> stages);
    StagedModel(const StagedModel&) = delete;
    StagedModel& operator=(const StagedModel&) = delete;
    ~StagedModel();

    SceneObject& Root() const { return *root; }
    MeshRenderer& ActiveVisualStage() const { return *renderer; }

    // Stage 0 is the most damaged; an index beyond either end is clamped.
    int StagesCount() const { return static_cast<int>(visualStages.size()); }
    void SetStage(int index);
    void Hide() { renderer->SetEnabled(false); }
    Vec3 TopPosition() const;

    // Blends from the material's own glow to that colour.
    void SetGlow(Color color, float intensity);
    void SetGlowFill(Color color);
    void ResetGlow() { renderer->propertyBlock.Clear(); }

private:
    Ref<SceneObject> root;
    Ref<MeshRenderer> renderer;
    std::span<const std::shared_ptr<const Mesh>> visualStages;
};

} // namespace sawline
