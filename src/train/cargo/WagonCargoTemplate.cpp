/*
 * Assembles the cargo wagon: the component with its measures, the painted model on a wavering
 * mount, the upgrade particles, and the overlay with the animator that drives it. The pile itself
 * is not made here; WagonCargo::InitializePile creates it later inside the container set below.
 */
#include "train/cargo/WagonCargoTemplate.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "train/TrainConfig.h"
#include "train/TrainMaterials.h"
#include "train/cargo/PileAnimator.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/riders/WaveringMotion.h"

namespace sawline {

WagonCargo& BuildWagonCargo(SceneObject& parent, Locomotive& locomotive)
{
    auto& wagon = parent.AddChildWith<WagonCargo>("WagonCargo");
    wagon.length = Config<TrainConfig>().cargoWagonLength;
    wagon.scaleCurve = Config<TrainConfig>().scaleCurve;
    wagon.locomotive = locomotive;

    SceneObject& model = Model::Load("train/cargo").Build(BuildWaveringMount(wagon), TrainMaterial());
    wagon.glowingMeshRenderers = {model.Get<MeshRenderer>()};
    wagon.container = model.GetDescendant("Pile").GetTransform();

    ParticleSystem& stars = BuildParticles(wagon.Object(), "train/Upgrade");
    // Both a purchased upgrade and the start of infinite capacity raise this event, so the stars
    // play for either.
    wagon.OnUpgraded.Subscribe(stars, &ParticleSystem::Play);

    auto& overlay = model.GetDescendant("Overlay").Get<MeshRenderer>();
    overlay.materials = {std::make_shared<Material>("pile-overlay", BlendMode::Alpha)};
    // The box is translucent, so drawing its inner faces too would blend the colour twice in
    // places.
    overlay.materials.front()->isTwoSided = false;

    auto& animator = model.Add<PileAnimator>();
    animator.wagonCargo = wagon;
    animator.overlay = overlay;
    return wagon;
}

} // namespace sawline
