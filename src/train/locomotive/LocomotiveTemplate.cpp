/*
 * Assembles the locomotive from TrainConfig, its model and its particle effects. BuildLocomotive
 * creates the object and copies the lengths, hangs the model on a wavering mount, and then lets
 * the helpers add components to the model's named parts and to the root. Each helper stores the
 * references its component needs.
 */
#include "train/locomotive/LocomotiveTemplate.h"

#include "core/decor/VfxColorLifetimeAnimator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/math/Format.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "train/TrainConfig.h"
#include "train/TrainMaterials.h"
#include "train/locomotive/ChassisAnimation.h"
#include "train/locomotive/Locomotive.h"
#include "train/locomotive/LocomotiveGlow.h"
#include "train/locomotive/LocomotiveSmoke.h"
#include "train/locomotive/LocomotiveVfx.h"
#include "train/locomotive/Wind.h"
#include "train/riders/WaveringMotion.h"

namespace sawline {

namespace {

// Parts are found by name, so the model has to keep these names. A side appends its suffix to each
// rod: "CouplingRod" and "Left" look up "CouplingRodLeft".
void AddChassisAnimation(SceneObject& chassis, Locomotive& locomotive)
{
    const auto part = [&](const std::string& name) -> Transform& { return chassis.GetDescendant(name).GetTransform(); };
    const auto side = [&](const std::string& name) {
        return ChassisAnimation::Side{part("CouplingRod" + name), part("ConnectingRod" + name), part("Piston" + name)};
    };

    auto& animation = chassis.Add<ChassisAnimation>();
    animation.locomotive = locomotive;
    animation.wheels = {part("FrontWheels"), part("RearWheels")};
    animation.left = side("Left");
    animation.right = side("Right");
}

LocomotiveSmokeController& AddSmoke(SceneObject& chimney, Locomotive& locomotive)
{
    auto& controller = chimney.Add<LocomotiveSmokeController>();
    // The controller's OnCreate dereferences this and walks the smokes, so both have to be filled
    // in before it runs.
    controller.locomotive = locomotive;
    // A new smoke type needs an entry here and a particle asset named "train/Smoke" plus its text;
    // SwitchTo can only enable a look that is in this list.
    for (const SmokeType type : {SmokeType::Default, SmokeType::CyanFire, SmokeType::RedFire, SmokeType::Nitro}) {
        ParticleSystem& particles = BuildParticles(chimney, "train/Smoke" + ToText(type));
        // Sits on the particles' own object rather than on the chimney: Initialize gathers all
        // systems from its object downwards, and from the chimney each look would also take over
        // the others.
        auto& smoke = particles.Object().Add<LocomotiveSmoke>(type);
        smoke.smokeDeviation = Config<TrainConfig>().smokeDeviation;
        controller.smokes.emplace_back(smoke);
        if (type == SmokeType::Nitro)
            particles.Object().Add<VfxColorLifetimeAnimator>(particles, Config<TrainConfig>().nitroSmokeColors);
    }
    return controller;
}

LocomotiveGlow& AddGlow(SceneObject& model)
{
    auto& glow = model.Add<LocomotiveGlow>();
    // Only the renderer on the model's top object is listed, so the glow values are not handed to
    // renderers on its descendants.
    glow.glowingMeshRenderers = {model.Get<MeshRenderer>()};
    return glow;
}

LocomotiveVfx& AddVfx(SceneObject& root, LocomotiveGlow& glow)
{
    // On the root, because the upgrade pulse scales the transform of this component's object, and
    // the model below has to grow with it.
    auto& vfx = root.Add<LocomotiveVfx>();
    vfx.glow = glow;
    vfx.scaleCurve = Config<TrainConfig>().scaleCurve;
    vfx.upgradeVFX = BuildParticles(root, "train/Upgrade");
    vfx.startMovementCircleSmokeVFX = BuildParticles(root, "train/Steam");
    vfx.speedUpgradeCircleSmokeVFX = BuildParticles(root, "train/SmokeRing");
    vfx.speedLinesVFX = BuildParticles(root, "train/SpeedLines");

    ParticleSystem& wind = BuildParticles(root, "train/NitroWind");
    wind.Object().Add<Wind>(wind);
    vfx.nitroWindVFXs = {wind};

    // Each system of the effect is listed by itself, since the wheel fire is switched by setting
    // the emission flag system by system.
    for (ParticleSystem* trail : BuildParticles(root, "train/WheelFire").Object().AllInChildren<ParticleSystem>())
        vfx.wheelFireTrailVfxs.emplace_back(trail);
    return vfx;
}

} // namespace

Locomotive& BuildLocomotive(SceneObject& parent)
{
    const auto& config = Config<TrainConfig>();
    auto& locomotive = parent.AddChildWith<Locomotive>("Locomotive");
    locomotive.length = config.locomotiveLength;
    locomotive.distanceBetweenWagons = config.distanceBetweenWagons;
    locomotive.initialDistance = config.initialDistance;

    // The model goes below the wavering mount, while the effects from AddVfx are attached to the
    // locomotive's own object.
    SceneObject& model = Model::Load("train/locomotive").Build(BuildWaveringMount(locomotive), TrainMaterial());
    AddChassisAnimation(model.GetDescendant("Chassis"), locomotive);
    locomotive.SmokeController = AddSmoke(model.GetDescendant("Chimney"), locomotive);
    locomotive.glow = AddGlow(model);
    // The glow has to exist by now, as the effects keep a reference to it for their pulse and
    // flash.
    locomotive.vfx = AddVfx(locomotive.Object(), *locomotive.glow);
    return locomotive;
}

} // namespace sawline
