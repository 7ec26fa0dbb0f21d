/*
 * Assembles a saw wagon: it loads the weapon model onto a wavering mount under a new wagon object,
 * then hangs components on the model's named nodes and links them. The wagon ends up with a
 * reference to its visual, which shows level and animations, and one to its saw effects, which the
 * scaling of the connection uses too. No level is set here; WagonsController passes one when the
 * wagon joins the train.
 */
#include "train/wagons/WagonWeaponTemplate.h"

#include "engine/canvas/text/WorldText.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/model/Model.h"
#include "train/TrainConfig.h"
#include "train/TrainMaterials.h"
#include "train/riders/WaveringMotion.h"
#include "train/wagons/BounceMotion.h"
#include "train/wagons/ConnectionScaling.h"
#include "train/wagons/SawAnimation.h"
#include "train/wagons/SawEffects.h"
#include "train/wagons/WagonWeapon.h"
#include "train/wagons/WagonWeaponConfig.h"
#include "train/wagons/WagonWeaponVisual.h"

namespace sawline {

namespace {

// The text starts empty, as SetLevel writes the digits later.
WorldText& AddNumber(SceneObject& place)
{
    const auto& config = Config<WagonWeaponConfig>();
    auto& number = place.Add<WorldText>("", TextFormat{.size = config.numberSize}, config.numberLook);
    number.facesCamera = true;
    // Without the depth test, a tile or the model itself can't cover the digits by standing nearer
    // to the camera.
    number.material->testsDepth = false;
    number.material->queue = RenderQueue::overlay; // over the smoke too
    return number;
}

// A saw cuts at the foot of a tile, whose crown would hide it. The body goes along, to keep covering its own arm.
void ShowThroughTiles(SceneObject& model)
{
    // The lift goes into each renderer's property block, not into a material, so it stays when
    // SetLevel replaces the material lists.
    for (MeshRenderer* renderer : model.AllInChildren<MeshRenderer>(Search::All))
        renderer->propertyBlock.SetFloat("_SortingLift", Config<WagonWeaponConfig>().sortingLift);
}

WagonWeaponVisual& AddVisual(SceneObject& model, SceneObject& root)
{
    auto& visual = model.Add<WagonWeaponVisual>();
    visual.bodyRenderer = model.Get<MeshRenderer>();
    visual.sawRenderer = model.GetDescendant("Saw").Get<MeshRenderer>();
    visual.levelDisplayField = AddNumber(model.GetDescendant("Number"));
    // Both bursts hang on the wagon's root, not on the model, whose transform the visual's
    // animations scale and move.
    visual.poofVFX = BuildParticles(root, "train/SmokeRing");
    visual.upgradeVFX = BuildParticles(root, "train/Upgrade");
    return visual;
}

SawEffects& AddSawEffects(SceneObject& model)
{
    SceneObject& hub = model.GetDescendant("Hub");
    auto& effects = hub.Add<SawEffects>();
    effects.sawRenderer = model.GetDescendant("Saw").Get<MeshRenderer>();
    effects.auraVFX = BuildParticles(hub, "train/SawAura");
    effects.lightningVFX = BuildParticles(hub, "train/SawLightning");
    return effects;
}

} // namespace

WagonWeapon& BuildWagonWeapon(SceneObject& parent)
{
    auto& wagon = parent.AddChildWith<WagonWeapon>("WagonWeapon");
    wagon.length = Config<TrainConfig>().weaponWagonLength;

    SceneObject& model = Model::Load("train/weapon").Build(BuildWaveringMount(wagon), TrainMaterial());
    ShowThroughTiles(model);
    wagon.visual = AddVisual(model, wagon.Object());
    wagon.effects = AddSawEffects(model);

    auto& bounce = model.GetDescendant("Arm").Add<BounceMotion>();
    bounce.motionSender = wagon;
    bounce.bouncePattern = Config<TrainConfig>().bouncePattern;
    // Has to follow AddSawEffects, which gives wagon.effects its value.
    model.GetDescendant("Connection").Add<ConnectionScaling>().effects = wagon.effects;
    model.GetDescendant("Saw").Add<SawAnimation>();
    return wagon;
}

} // namespace sawline
