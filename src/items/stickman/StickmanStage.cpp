/*
 * Assembles the stickman's 3D scene, the picture that displays it and the components that run
 * both. The scene's root holds the models and the camera and can be switched off as a whole, while
 * the components sit on its parent. One material is shared by the pedestal and whatever is placed
 * beside him, and a copy of it serves the stickman and his clothes. The resolver connects the two
 * halves: it reads anchors laid out over the picture and writes to both materials.
 */
#include "items/stickman/StickmanStage.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/UIParticle.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "items/stickman/Inventory3DScenePositionResolver.h"
#include "items/stickman/Inventory3DSceneVisibilitySwitcher.h"
#include "items/stickman/ItemEquipmentVisualizer.h"
#include "items/stickman/StickmanAnimator.h"
#include "items/stickman/StickmanConfig.h"
#include "items/stickman/StickmanRotationController.h"
#include "items/stickman/StickmanWardrobe.h"
#include "ui/kit/Shapes.h"

namespace sawline {

namespace {

constexpr int stageLayer = 7;
const Vec3 stagePosition{0, -500, 0}; // out of the main camera's reach
constexpr float feetHeight = 0.14f;   // as a share of the picture

// It aims at the stickman's feet; the materials then shift and enlarge what it sees.
Camera& BuildCamera(SceneObject& root)
{
    constexpr float distance = 10;
    auto& camera = root.AddChildWith<Camera>("Camera");
    camera.GetTransform().SetLocalEulerAngles({13, 0, 0});
    // Steps back 10 along its own line of sight, so whatever its tilt the camera looks straight at
    // the root's origin, where the feet are.
    camera.GetTransform().SetLocalPosition(-distance * camera.GetTransform().Forward());
    camera.fieldOfView = 36;
    camera.farClip = 2 * distance;
    // Only the bit of the stage's layer is set, so objects on other layers are not drawn into the
    // picture.
    camera.cullingMask = 1u << stageLayer;
    // The transparent background lets the glow behind the picture show through.
    camera.backgroundColor = Color::clear;
    camera.lighting = Config<StickmanConfig>().lighting;
    // A stand-by texture of one pixel, which the resolver replaces with one of the picture's size
    // when it is first updated.
    camera.targetTexture = std::make_shared<Texture>(1, 1);
    return camera;
}

void BuildStickman(SceneObject& controls, SceneObject& root, RectTransform& picture,
                   const std::shared_ptr<Material>& material)
{
    SceneObject& stickman = Model::Load("items/stickman").Build(root, material);
    controls.Add<StickmanRotationController>().stickmanTransform = stickman.GetTransform();
    // The zone sits on the picture, so that is where a press has to begin to turn him.
    picture.Object().Add<StickmanRotationZone>();

    auto& wardrobe = controls.Add<StickmanWardrobe>();
    wardrobe.stickman = stickman;
    wardrobe.material = material;

    auto& animator = controls.Add<StickmanAnimator>();
    animator.animator = stickman.Add<Animator>("items/Stickman");

    auto& visualizer = controls.Add<ItemEquipmentVisualizer>();
    visualizer.characterTransform = stickman.GetTransform();
    visualizer.characterMaterial = material;
    visualizer.stickmanAnimator = animator;
    // The effects belong to the picture on the canvas, not to the 3D scene, so the stage's camera
    // and materials have no part in them.
    visualizer.absorptionVfx = AddUIParticles(picture, "items/Absorption");
    visualizer.ringVfx = AddUIParticles(picture, "items/EquipRing");
    visualizer.characterUpgradeVfx = AddUIParticles(picture, "ui/Stars");
}

} // namespace

StickmanStage BuildStickmanStage(SceneObject& parent, Parent screen, const Place& place)
{
    SceneObject& controls = parent.AddChild("StickmanStage");
    SceneObject& root = controls.AddChild("Scene");
    root.layer = stageLayer;
    root.GetTransform().SetLocalPosition(stagePosition);
    // The scene starts switched off and waits for the visibility switcher. The components are
    // outside it, so switching it off does not switch them off.
    root.SetActive(false);
    controls.Add<Inventory3DSceneVisibilitySwitcher>().inventorySceneContent = root;

    RectTransform& area = AddRect(screen, "Stage", place);
    AddGlow(area, SwatchOf(Tone::Blue).light.WithAlpha(0.55f));
    auto& picture = AddRectWith<UIImage>(area, "Stickman", Place::Fill());

    const auto material = std::make_shared<Material>("inventory-scene");
    // The copy keeps the equip glow off the pedestal, since the visualizer recolours the whole
    // material it is given.
    const auto characterMaterial = material->Copy();
    Model::Load("items/pedestal").Build(root, material);
    BuildStickman(controls, root, picture.GetRect(), characterMaterial);

    auto& resolver = controls.Add<Inventory3DScenePositionResolver>();
    resolver.sceneCamera = BuildCamera(root);
    resolver.picture = picture;
    // Both materials must be listed, or the stickman and his pedestal would be framed differently.
    resolver.sceneObjectsMaterials = {material, characterMaterial};
    resolver.centerAnchor = AddRect(area, "Center", Place::At(Anchor::center, {}));
    resolver.upperAnchor = AddRect(area, "Top", Place::At(Anchor::top, {}));
    // The feet are at 0.14 of the height, the middle at 0.5 and the top at 1, so the resolver gets
    // 0.36 / 0.5 = 0.72.
    resolver.stickmanAnchor = AddRect(area, "Feet", Place::At({0.5f, feetHeight}, {}));
    return {root, material, resolver};
}

} // namespace sawline
