/*
 * Builds and runs the stage on which a chest drops and opens. The chests are models in a studio of
 * their own, filmed by a camera into a texture that a canvas picture shows, and their particles
 * are drawn on that same canvas. SetLootboxType chooses the chest and must come before the Play
 * methods, which act on the stored type. The chest's clips then send named events to its handler,
 * and one of them asks LootboxController for the next piece of loot.
 */
#include "items/lootbox/show/LootboxAnimator.h"

#include "engine/effects/UIParticle.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/render/model/Model.h"
#include "items/lootbox/LootboxController.h"
#include "items/lootbox/show/LootboxShowConfig.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr int studioLayer = 9;
const Vec3 studioPosition{-500, 0, 0}; // out of the level camera's sight
constexpr float chestYaw = 200;
const Vec2 pictureSize{920, 1380};
const Vec2 pictureOffset{0, -40}; // the open lid stays below the rows of cards
const Vec2 chestFoot{0, -472};

SceneObject& BuildStudio(SceneObject& parent, UIImage& picture)
{
    SceneObject& studio = parent.AddChild("LootboxStudio");
    studio.layer = studioLayer;
    studio.GetTransform().SetLocalPosition(studioPosition);
    Model::Load("lootbox/podium").Build(studio);

    auto& camera = studio.AddChildWith<Camera>("Camera");
    // The mask has one bit per layer, so this is 1 << 9 = 512 and the camera films the studio's
    // layer alone.
    camera.cullingMask = 1u << studioLayer;
    // A clear background lets the backdrop and the glow show around the chest.
    camera.backgroundColor = Color::clear;
    camera.lighting = Config<LootboxShowConfig>().lighting;
    camera.fieldOfView = 24;
    camera.GetTransform().SetLocalPosition({0, 4.3f, -9.2f});
    // LookAt takes a point in the world while the camera's own position is local, so the studio's
    // place is added here. This counts on the studio's parent standing at the origin.
    camera.GetTransform().LookAt(studioPosition + Vec3(0, 1.3f, 0));

    // The texture matches the picture's size in real pixels: a scale factor of 1.5 makes 1380 by
    // 2070. It is measured once, when the stage is built.
    const Vec2Int pixels(pictureSize * Canvas::ScaleFactor());
    camera.targetTexture = std::make_shared<Texture>(pixels.x, pixels.y);
    picture.ShowCameraTarget(camera.targetTexture);
    // Off until SetLootboxType, so that the camera does not render with no show running.
    studio.SetActive(false);
    return studio;
}

// Its effects are drawn on the canvas, where the picture's edges do not cut them off.
LootboxAnimationEventsHandler& BuildChest(SceneObject& studio, Parent effects, std::string_view name)
{
    SceneObject& chest = Model::Load(name).Build(studio);
    chest.GetTransform().SetLocalEulerAngles({0, chestYaw, 0});
    auto& handler = chest.Add<LootboxAnimationEventsHandler>();
    handler.animator = chest.Add<Animator>(name);
    handler.dustParticle = AddUIParticles(effects, "lootbox/ChestDust", Place::At(Anchor::center, {}, chestFoot));
    handler.glowParticle = AddUIParticles(effects, "lootbox/ChestGlow", Place::At(Anchor::center, {}, chestMouth));
    handler.burstParticle = AddUIParticles(effects, "lootbox/ChestBurst", Place::At(Anchor::center, {}, chestMouth));
    chest.SetActive(false);
    return handler;
}

} // namespace

void LootboxAnimationEventsHandler::ShowNextItem() const
{
    burstParticle->Play();
    LootboxController::Instance->ShowNextLootItem();
}

void LootboxAnimationEventsHandler::OnCreate()
{
    // Reads animator, which must therefore be assigned before this runs.
    animator->OnClipEvent.Subscribe(*this, &LootboxAnimationEventsHandler::OnClipEvent);
}

void LootboxAnimationEventsHandler::OnDisable()
{
    // The effects hang on the canvas and not under the chest, so they do not vanish with it. Stop
    // ends the emission and Clear removes the particles still in the air.
    for (const Ref<ParticleSystem>& effect : {dustParticle, glowParticle, burstParticle}) {
        if (effect) {
            effect->Stop();
            effect->Clear();
        }
    }
}

void LootboxAnimationEventsHandler::OnClipEvent(std::string_view name) const
{
    // The names must match those in the clips letter for letter, and any other name is ignored.
    if (name == "PlayDustParticle")
        PlayDustParticle();
    else if (name == "PlayGlowPaticle")
        PlayGlowPaticle();
    else if (name == "StopGlowParticle")
        StopGlowParticle();
    else if (name == "ShowNextItem")
        ShowNextItem();
}

void LootboxAnimator::SetLootboxType(LootboxType type)
{
    lootboxType = type;
    for (const Ref<LootboxAnimationEventsHandler>& chest : {smallLootbox, bigLootbox})
        chest->Object().SetActive(chest.Get() == &ChestOf(type));
    studio->SetActive(true);
    backdrop->SetEnabled(true);
}

void LootboxAnimator::HideLootboxes() const
{
    studio->SetActive(false);
    backdrop->SetEnabled(false);
}

LootboxAnimationEventsHandler& LootboxAnimator::ChestOf(LootboxType type) const
{
    // A kind that is neither Small nor Tutorial gets the big chest, and so would a newly added
    // one.
    return type == LootboxType::Small || type == LootboxType::Tutorial ? *smallLootbox : *bigLootbox;
}

LootboxAnimator& BuildLootboxStage(SceneObject& parent)
{
    Canvas& canvas = AddCanvas(parent, "LootboxStage", SortingOrder::reveal);
    canvas.SetEnabled(false);
    AddBackdrop(canvas).color = Config<LootboxShowConfig>().backdropTint;
    RectTransform& area = AddSafeArea(canvas);
    AddGlow(area, Config<LootboxShowConfig>().haloColor, Place::At(Anchor::center, Vec2(1600), chestMouth));

    auto& stage = canvas.Object().Add<LootboxAnimator>();
    stage.backdrop = canvas;
    // The picture joins the area before the chests' effects do, so these are drawn over it. The
    // studio itself hangs on the parent, outside the canvas.
    stage.studio =
        BuildStudio(parent, AddRectWith<UIImage>(area, "Chest", Place::At(Anchor::center, pictureSize, pictureOffset)));
    stage.smallLootbox = BuildChest(*stage.studio, area, "lootbox/small-chest");
    stage.bigLootbox = BuildChest(*stage.studio, area, "lootbox/big-chest");
    return stage;
}

} // namespace sawline
