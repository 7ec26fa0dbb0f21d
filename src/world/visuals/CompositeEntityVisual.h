#pragma once

#include "engine/effects/ParticleSystem.h"
#include "world/tiles/ICompositeEntityVisual.h"
#include "world/visuals/StagedModel.h"

namespace sawline {

struct CompositeEntityBlueprint;

// The model of a landmark that covers several cells. It blinks and throws chips when it is hit.
class CompositeEntityVisual : public ICompositeEntityVisual {
public:
    // The position is the corner of the entity's origin cell.
    static std::shared_ptr<CompositeEntityVisual> Create(Vec3 position, Vec3 forward,
                                                         const CompositeEntityBlueprint& blueprint);
    CompositeEntityVisual(MeshRenderer& renderer, std::span<const std::shared_ptr<const Mesh>> stages,
                          const CompositeEntityBlueprint& blueprint);

    int StagesCount() const override { return model.StagesCount(); }
    void SetStage(int index) override { model.SetStage(index); }
    void Disable() override { model.Hide(); }
    Vec3 GetTopPosition() const override { return model.TopPosition(); }
    std::shared_ptr<Material> CollectablesMaterial() const override;

    void PlayInteractionAnimation(Vec3 impulseOrigin) override;
    void PlayDestructionEffect() override;
    void PlaySquashAnimation();

private:
    ParticleSystem& BuildChips(SceneObject& parent, std::string_view effectName) const;
    Routine Blink();
    Routine Squash();

    StagedModel model;
    const MaterialList collectablesMaterials;
    Ref<ParticleSystem> interactionVFX;
    RoutineSlot blinkAnimation;
    RoutineSlot transformationAnimation;
};

} // namespace sawline
