/*
 * Builds a landmark's model from its blueprint and plays its reactions to hits and destruction.
 * Create places a renderer under the shared container and passes the file's child meshes on as
 * stages. Blink and squash have a slot each, so they can run at the same time, the one changing
 * the glow and the other the scale. The chips for hits are built once and replayed, while those
 * for destruction are built when needed.
 */
#include "world/visuals/CompositeEntityVisual.h"

#include "core/helpers/RandomPicks.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/render/model/Model.h"
#include "world/blueprints/TileBlueprints.h"
#include "world/visuals/MaterialsPicker.h"
#include "world/visuals/ResourcesContainer.h"

namespace sawline {

namespace {

constexpr float squashAnimationLength = 0.1f;
constexpr float blinkAnimationLength = 0.3f;
constexpr Vec3 squashDeformation{-0.2f, 0.3f, -0.2f};
constexpr Color glowColor{0.35f, 0.35f, 0.35f, 1};

} // namespace

std::shared_ptr<CompositeEntityVisual> CompositeEntityVisual::Create(Vec3 position, Vec3 forward,
                                                                     const CompositeEntityBlueprint& blueprint)
{
    const Model& file = Model::Load(blueprint.visual, blueprint.palette);
    auto& renderer = ResourcesContainer::Instance->Object().AddChildWith<MeshRenderer>("Landmark", file.AsMesh());

    // Models are drawn round the middle of their origin cell, so that they cover their cells whichever way they face.
    renderer.GetTransform().SetPosition(position + Vec3(0.5f, 0, 0.5f));
    renderer.GetTransform().SetForward(forward);
    return std::make_shared<CompositeEntityVisual>(renderer, file.ChildMeshes(), blueprint);
}

// Members are initialised in the order of their declaration. BuildChips reads the model and the
// materials, so interactionVFX must stay declared after both.
CompositeEntityVisual::CompositeEntityVisual(MeshRenderer& renderer,
                                             std::span<const std::shared_ptr<const Mesh>> stages,
                                             const CompositeEntityBlueprint& blueprint)
    : model(renderer.Object(), renderer, stages),
      collectablesMaterials(MaterialsPicker::Collectables(blueprint.collectablesMaterials)),
      interactionVFX(BuildChips(renderer.Object(), "world/LandmarkHit"))
{
}

std::shared_ptr<Material> CompositeEntityVisual::CollectablesMaterial() const
{
    // Drawn anew on each call, so pieces from one landmark can differ in colour.
    return GetRandomValue(collectablesMaterials);
}

void CompositeEntityVisual::PlayInteractionAnimation(Vec3 /*impulseOrigin*/)
{
    // Hits in quick succession share a burst that is still playing, whereas the blink starts over
    // with each hit.
    if (!interactionVFX->IsPlaying())
        interactionVFX->Play();
    blinkAnimation.RestartTask(model.ActiveVisualStage(), Blink());
}

void CompositeEntityVisual::PlayDestructionEffect()
{
    // It outlives the model.
    ParticleSystem& destractionVFX = BuildChips(ResourcesContainer::Instance->Object(), "world/LandmarkBreak");
    // Nothing here keeps hold of these chips, so they destroy their own object when they finish.
    // Subscribing before Play means that the end cannot be missed.
    destractionVFX.OnCompleted.Subscribe(destractionVFX.Object(), &SceneObject::Destroy);
    destractionVFX.Play();
}

void CompositeEntityVisual::PlaySquashAnimation()
{
    // A squash under way is left to finish; starting over would make the scale jump.
    if (!transformationAnimation.IsRunning())
        transformationAnimation.RestartTask(model.ActiveVisualStage(), Squash());
}

ParticleSystem& CompositeEntityVisual::BuildChips(SceneObject& parent, std::string_view effectName) const
{
    ParticleSystem& chips = Instantiate([&]() -> ParticleSystem& { return BuildParticles(parent, effectName); });
    // This is the middle of the stage showing now. The chips for hits are placed only once, during
    // construction.
    chips.GetTransform().SetPosition(model.ActiveVisualStage().WorldBounds().Center());
    // The first material gives the colour, so the blueprint must list at least one.
    chips.settings.startColor = collectablesMaterials.front()->MainColor();
    return chips;
}

Routine CompositeEntityVisual::Blink()
{
    for (const float progress : Steps(blinkAnimationLength)) {
        model.SetGlow(glowColor, VTween::Triangle(progress));
        co_await NextFrame();
    }
    // Whatever glow the last step left is cleared.
    model.ResetGlow();
}

Routine CompositeEntityVisual::Squash()
{
    for (const float progress : Steps(squashAnimationLength)) {
        // At its peak of 1 the scale is (0.8, 1.3, 0.8), thinner and taller. The clamp keeps the
        // curve from going past that or below the normal size.
        model.Root().GetTransform().SetLocalScale(1.0f + squashDeformation * Clamp01(VTween::JumpSine(progress)));
        co_await NextFrame();
    }
    // The last step need not land exactly on the normal scale, so it is set outright.
    model.Root().GetTransform().SetLocalScale(1);
}

} // namespace sawline
