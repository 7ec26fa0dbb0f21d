/*
 * Builds the visual for a placed tile and carries out what the tile asks of it: reactions, sounds,
 * particle effects, burning, glow and material overrides. Most settings come from the blueprint.
 * Mesh, shadow and glow changes go to the staged model, while movement is handed to the shared
 * animator, which calls back into the glow methods as a reaction plays. Chip effects take their
 * colour from the same material choice as the collectables, so an override there recolours them
 * too.
 */
#include "world/visuals/ResourceTileVisual.h"

#include "core/audio/AudioService.h"
#include "core/helpers/RandomPicks.h"
#include "core/pools/VfxEmitter.h"
#include "engine/render/model/Model.h"
#include "world/blueprints/ResourceTileBlueprint.h"
#include "world/tiles/ResourceTile.h"
#include "world/visuals/MaterialsPicker.h"
#include "world/visuals/ResourceTileVisualAnimator.h"
#include "world/visuals/ResourcesContainer.h"
#include "world/visuals/WoodenBoxTileVisual.h"

namespace sawline {

namespace {

constexpr float shockwaveVfxOffsetY = 0.5f;
constexpr float shockwaveVfxOffsetFromWagon = 0.3f;
constexpr float glowFillColorMaxOpacity = 0.5f;

// An effect that throws plain chips throws them in the tile's colour.
void TintChips(PoolableVfx& effect, Color color)
{
    ParticleSettings& settings = effect.Vfx.settings;
    // An effect that brings its own palette keeps its colours; one without a model is left alone
    // too.
    if (!settings.model.empty() && settings.palette.empty())
        settings.startColor = color;
}

std::shared_ptr<ResourceTileVisual> CreatePlain(SceneObject& parent, ResourceTile& tile,
                                                const ResourceTileBlueprint& blueprint)
{
    const Model& model = Model::Load(blueprint.prefab, blueprint.palette);
    auto& renderer = parent.AddChildWith<MeshRenderer>(blueprint.name, model.AsMesh());
    // Shadows start off and stay off until EnableShadows is called.
    renderer.castsShadows = renderer.receivesShadows = false;
    // The visual keeps only a span over the child meshes, so the loaded model must hold them for
    // as long as the visual lives.
    return std::make_shared<ResourceTileVisual>(renderer.Object(), renderer, model.ChildMeshes(), tile, blueprint);
}

} // namespace

std::shared_ptr<IResourceTileVisual> ResourceTileVisual::GetNewInstance(const TransformData& placement, Vec3 direction,
                                                                        ResourceTile& tile,
                                                                        const ResourceTileBlueprint& blueprint)
{
    SceneObject& container = ResourcesContainer::Instance->Object();
    const std::shared_ptr<IResourceTileVisual> visual = blueprint.visual == ResourceTileVisualType::WoodenBox
                                                            ? WoodenBoxTileVisual::Create(container, tile, blueprint)
                                                            : CreatePlain(container, tile, blueprint);
    Transform& transform = visual->GetTransform();
    // A direction replaces the placement's rotation altogether; it is not added to it. A zero
    // vector has no heading to look along, hence the test.
    transform.SetRotation(direction == Vec3(0) ? FromEuler(placement.rotation) : LookRotation(direction));
    transform.SetPosition(placement.position);
    transform.SetLocalScale(placement.scale);
    return visual;
}

ResourceTileVisual::ResourceTileVisual(SceneObject& root, MeshRenderer& renderer,
                                       std::span<const std::shared_ptr<const Mesh>> stages, ResourceTile& tile,
                                       const ResourceTileBlueprint& blueprint)
    : model(root, renderer, stages),
      tile(Share(tile)),
      blueprint(blueprint),
      collectablesMaterials(MaterialsPicker::Collectables(blueprint.collectableMaterials)),
      animationType(blueprint.impactAnimationType)
{
}

float ResourceTileVisual::VfxOffsetY() const
{
    return blueprint.effectsOffsetY;
}

void ResourceTileVisual::EnableShadows()
{
    // One renderer serves all stages and SetStage only swaps its mesh, so this setting survives
    // later stage changes.
    MeshRenderer& renderer = model.ActiveVisualStage();
    renderer.castsShadows = renderer.receivesShadows = true;
}

std::shared_ptr<Material> ResourceTileVisual::CollectableMaterialRandom() const
{
    // An override wins over the blueprint's list until it is reset.
    if (overrideCollectableMaterial)
        return overrideCollectableMaterial;
    // An empty list leaves nothing to pick from, so the default material stands in.
    return collectablesMaterials.empty() ? MaterialsPicker::DefaultCollectable()
                                         : GetRandomValue(collectablesMaterials);
}

// Picks afresh on each call, so with several collectable materials two effects of one tile may
// differ in colour.
Color ResourceTileVisual::ChipColor() const
{
    return CollectableMaterialRandom()->MainColor();
}

void ResourceTileVisual::ResetAnimationType()
{
    animationType = blueprint.impactAnimationType;
}

void ResourceTileVisual::Animate(TileAnimationType type, Vec3 impulseOrigin, std::function<void()> onComplete)
{
    // The animator's queue shares ownership, so the visual stays alive until its reaction ends,
    // even if the tile lets go of it sooner.
    ResourceTileVisualAnimator::Instance->Animate(shared_from_this(), type, impulseOrigin, std::move(onComplete));
}

void ResourceTileVisual::StopAnimation()
{
    // This still puts the pose back and runs the reaction's completion callback.
    ResourceTileVisualAnimator::Instance->StopAnimation(*this);
}

void ResourceTileVisual::PlayHitSfx()
{
    AudioService::Instance->PlaySfx(blueprint.impactSoundID);
}

void ResourceTileVisual::PlayInteractionEffect(Vec3 impulseOrigin)
{
    // One effect at a time: further blows add nothing until the callback below has cleared the
    // reference.
    if (interactionVfx)
        return;
    // Holds the visual weakly, since the effect may outlast it and should not keep it alive.
    const auto forget = [self = weak_from_this()](PoolableVfx&) {
        if (const auto visual = self.lock())
            visual->interactionVfx = nullptr;
    };
    interactionVfx = VfxEmitter::Emit(blueprint.impactEffectID, EffectPosition(), impulseOrigin, forget);
    TintChips(*interactionVfx, ChipColor());
}

void ResourceTileVisual::PlayShockwaveEffect(Vec3 impulseOrigin)
{
    const Vec3 position = GetTransform().Position();
    // The origin is brought to the tile's height so that the offset is level before it is raised.
    // For a tile at (3, 0, 0) and an impulse from (1, 2, 0), the origin becomes (1, 0, 0) and the
    // effect appears at (1.3, 0.5, 0).
    const Vec3 origin(impulseOrigin.x, position.y, impulseOrigin.z);
    const Vec3 offset = Normalized(position - origin) * shockwaveVfxOffsetFromWagon + Axis::up * shockwaveVfxOffsetY;
    VfxEmitter::Emit(VfxType::Shockwave, origin + offset, origin);
}

void ResourceTileVisual::PlayDestructionEffect()
{
    TintChips(VfxEmitter::Emit(blueprint.destructionEffectID, EffectPosition()), ChipColor());
}

void ResourceTileVisual::PlayFireworkEffect()
{
    static constexpr std::array fireworks{VfxType::Firework1, VfxType::Firework2, VfxType::Firework3};
    // The top is measured on the mesh now shown, so the starting height follows the damage stage.
    VfxEmitter::Emit(GetRandomValue(fireworks), GetTopPosition());
}

void ResourceTileVisual::PlayExplosionEffect()
{
    PoolableVfx& debris = VfxEmitter::Emit(VfxType::ResourceExplosion, GetTransform().Position() + Axis::up);
    // Replaces the effect's colour track: debris starts yellow and reaches the tile's chip colour
    // at key 0.4.
    debris.Vfx.settings.colorOverLifetime = {{0, Color::FromBytes(255, 206, 0)}, {0.4f, ChipColor()}};
}

void ResourceTileVisual::HandleDestruction(Vec3 /*impulseOrigin*/, std::function<void()> destroy)
{
    // The effect comes first because it needs this visual's position and materials, and the
    // callback may end the visual. The callback must be set, since calling an empty std::function
    // throws.
    PlayDestructionEffect();
    destroy();
}

void ResourceTileVisual::PlayBurnVfx(float burningDuration)
{
    // Burning again replaces the earlier effect. Flash and stop requests do nothing while there is
    // none.
    burnEffect = std::make_unique<BurnEffect>(GetTransform().Position(), burningDuration);
}

void ResourceTileVisual::SetWhiteBurnColor()
{
    if (burnEffect)
        burnEffect->Flash();
}

void ResourceTileVisual::StopBurnVfx()
{
    if (burnEffect)
        burnEffect->Stop();
}

void ResourceTileVisual::OverrideGlowColor(Color color, float intensity)
{
    model.SetGlow(color, intensity);
    // Only the fill's intensity is clamped: 0.4 gives an opacity of 0.2, and 1.5 gives 0.5, while
    // the glow above receives 1.5 as it is.
    model.SetGlowFill(color.WithAlpha(glowFillColorMaxOpacity * Clamp01(intensity)));
}

void ResourceTileVisual::OverrideSharedMaterials(std::shared_ptr<Material> material)
{
    // Swaps the first material only. SetGlow blends from that material's glow colour, so later
    // glows start from the new one.
    model.ActiveVisualStage().materials.front() = std::move(material);
}

void ResourceTileVisual::OverrideCollectableMaterials(std::shared_ptr<Material> material)
{
    overrideCollectableMaterial = std::move(material);
}

} // namespace sawline
