/*
 * Builds a wooden box from its model and plays its end. On destruction the sound, the loot and the
 * breaking of the box start together, while the tile's own destroy callback is held back until the
 * box has shrunk away. The view runs the lid's flight and the two shrinking parts as separate
 * tasks, which are matched only by the delays below.
 */
#include "world/visuals/WoodenBoxTileVisual.h"

#include "core/animation/AnimationService.h"
#include "core/audio/AudioService.h"
#include "core/helpers/Delays.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "core/pools/VfxEmitter.h"
#include "engine/assets/Assets.h"
#include "engine/effects/Animator.h"
#include "engine/render/model/Model.h"
#include "progression/features/FeaturesUnlocker.h"
#include "train/loot/InWorldLootDropper.h"
#include "world/blueprints/ResourceTileBlueprint.h"

namespace sawline {

namespace {

constexpr auto currencyChangesSource = "wooden_box_destruction";
constexpr float capPushAnimationLength = 0.4f;
constexpr float capPushDistance = 3;
// Longer than the 0.4 second push, so the lid has ended its flight before it starts to shrink.
constexpr float capDisappearDelay = 0.8f;
constexpr float boxDisappearDelay = 1.25f;
constexpr Vec3 capRotationSpeed{1500, 3000, 0}; // degrees per second, at first

// A blueprint counts only once the inventory is unlocked. Before that, loot of a blueprint without
// a gem is worthless.
bool IsWorthless(const Loot& loot)
{
    const bool hasUsableBlueprint =
        loot.contains(LootType::Blueprint) && FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::Inventory);
    return !loot.contains(LootType::Gem) && !hasUsableBlueprint;
}

WoodenBoxTileView& BuildView(SceneObject& parent, const Model& model)
{
    SceneObject& object = model.Build(parent);
    auto& view = object.Add<WoodenBoxTileView>();
    view.box = object.GetDescendant("Box").GetTransform();
    view.cap = object.GetDescendant("Cap").GetTransform();
    view.animator = object.Add<Animator>("world/WoodenBox");
    // A random starting point keeps boxes that are built together from moving in step.
    view.animator->SetProgress(Random::Value());
    view.idleVfx = BuildParticles(object, "world/BoxSparkles").Object();
    return view;
}

} // namespace

void WoodenBoxTileView::PlayDestruction(Vec3 impulseOrigin, float vfxOffsetY, std::function<void()> onVanished)
{
    // The idle animation stops before the scales are reset, so both parts start to break at full
    // size wherever it was in its cycle.
    idleVfx->SetActive(false);
    animator->SetEnabled(false);
    box->SetLocalScale(1);
    cap->SetLocalScale(1);

    AnimationService::Instance->PlayAnimation(boxPlay, *box, Config<WoodenBoxConfig>().squashAnimation);
    // Both parts shrink for the same time, but the box starts 0.45 seconds after the lid, so the
    // callback finds the lid gone as well.
    StartTask(ContinueOnSuccess(Vanish(box, boxPlay, boxDisappearDelay, VfxType::GreatPoof, vfxOffsetY),
                                std::move(onVanished)));
    StartTask(Vanish(cap, capPlay, capDisappearDelay, VfxType::Poof, vfxOffsetY));
    StartTask(PushCap(impulseOrigin));
}

Routine WoodenBoxTileView::PushCap(Vec3 impulseOrigin)
{
    const Vec3 start = cap->Position();
    // The direction is normalized before its height is dropped, so a steep push carries less far.
    // An offset of (3, 4, 0) becomes (0.6, 0.8, 0) and moves the lid 1.8 units along x.
    const Vec3 way = Normalized(start - impulseOrigin) * Vec3(capPushDistance, 0, capPushDistance);
    for (const float progress : Steps(capPushAnimationLength)) {
        const float height = Config<WoodenBoxConfig>().capFlyCurve.Evaluate(progress);
        cap->SetPosition(start + way * Clamp01(VTween::OutQuad(progress)) + Axis::up * height);
        // The spin slows with progress to 30 percent, so the 3000 degrees per second about y end
        // near 900.
        cap->Rotate(capRotationSpeed * Time::Delta() * (1 - 0.7f * progress));
        co_await NextFrame();
    }
}

Routine WoodenBoxTileView::Vanish(Ref<Transform> part, CurveAnimation::Cache& play, float delay, VfxType poof,
                                  float vfxOffsetY)
{
    const CurveAnimation& shrink = Config<WoodenBoxConfig>().disappearAnimation;
    co_await Seconds(delay);
    AnimationService::Instance->PlayAnimation(play, *part, shrink);
    co_await Seconds(shrink.duration);
    // The position is read only now, so the lid's poof appears where it came down and not where it
    // started.
    VfxEmitter::Emit(poof, part->Position() + Axis::up * vfxOffsetY);
    part->Object().SetActive(false);
}

std::shared_ptr<WoodenBoxTileVisual> WoodenBoxTileVisual::Create(SceneObject& parent, ResourceTile& tile,
                                                                 const ResourceTileBlueprint& blueprint)
{
    const Model& model = Model::Load(blueprint.prefab, blueprint.palette);
    WoodenBoxTileView& view = Instantiate([&]() -> WoodenBoxTileView& { return BuildView(parent, model); });
    return std::make_shared<WoodenBoxTileVisual>(view, std::span(model.ChildMeshes()).first(1), tile, blueprint);
}

WoodenBoxTileVisual::WoodenBoxTileVisual(WoodenBoxTileView& view, std::span<const std::shared_ptr<const Mesh>> stages,
                                         ResourceTile& tile, const ResourceTileBlueprint& blueprint)
    : ResourceTileVisual(view.Object(), view.box->Object().Get<MeshRenderer>(), stages, tile, blueprint), view(view)
{
}

void WoodenBoxTileVisual::HandleDestruction(Vec3 impulseOrigin, std::function<void()> destroy)
{
    PlayDestructionEffect();
    AudioService::Instance->PlaySfx(SfxTypeID::WoodenBoxDestruction);
    view->PlayDestruction(impulseOrigin, VfxOffsetY(), std::move(destroy));
    InWorldLootDropper(currencyChangesSource).DropLoot(*Tile(), IsWorthless);
}

} // namespace sawline
