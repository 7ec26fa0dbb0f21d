/*
 * Holds the state of one piece: its place relative to an optional parent, its scale, and the
 * sparkle of a highlighted one. Create registers the piece with the renderer and Destroy takes it
 * out again. Landing on the track starts the sparkle or moves it along, and pick-up gives it back
 * to the pool.
 */
#include "world/collectables/CollectableResource.h"

#include "core/pools/VfxEmitter.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"
#include "world/visuals/CollectablesRenderer.h"
#include "world/visuals/MaterialsPicker.h"

namespace sawline {

std::shared_ptr<CollectableResource> CollectableResource::Create(double price,
                                                                 std::shared_ptr<sawline::Material> material,
                                                                 ScaleType scaleType, bool isHighlighted,
                                                                 const CollectableResourceTierConfig& tier,
                                                                 CollectableResourcesConfig& config)
{
    auto collectable = MakePooled<CollectableResource>(price, std::move(material), isHighlighted, tier, config);
    collectable->SetScale(scaleType);
    if (CollectablesRenderer::Instance)
        CollectablesRenderer::Instance->Add(*collectable);
    return collectable;
}

// Tier is a copy, so a merge can replace it for this piece alone. Config is held by reference and
// must outlive the piece.
CollectableResource::CollectableResource(double price, std::shared_ptr<sawline::Material> material, bool isHighlighted,
                                         const CollectableResourceTierConfig& tier, CollectableResourcesConfig& config)
    : Price(price), Tier(tier), Config(config), Material(std::move(material)), IsHighlighted(isHighlighted)
{
}

// The order of edgeNeighbors decides which tile wins; tiles without a visual or without materials
// are passed over. The span owns nothing: it points into the tile's visual or at the shared
// default.
std::span<const std::shared_ptr<Material>> CollectableResource::GetNearbyMaterials(const GridObject& object)
{
    for (Vec2Int offset : edgeNeighbors) {
        const ResourceTile* tile = object.grid.Find<ResourceTile>(object.coords + offset);
        if (tile && tile->Visual() && !tile->Visual()->CollectableMaterials().empty())
            return tile->Visual()->CollectableMaterials();
    }
    return {&MaterialsPicker::DefaultCollectable(), 1};
}

Vec3 CollectableResource::RandomScatter()
{
    return Random::InsideUnitSphere() * Vec3(0.5f, 0.2f, 0.5f);
}

void CollectableResource::SetScale(ScaleType scaleType)
{
    const Vec2 range = scaleType == ScaleType::Track ? Tier.MinMaxTrackScale : ScaleRangeInPile;
    // None means a scale of exactly 1; the range picked above then goes unused.
    Scale = Vec3(scaleType == ScaleType::None ? 1 : Random::Range(range.x, range.y));
}

Vec3 CollectableResource::GetWorldPosition() const
{
    const Transform* frame = parent.Get();
    return frame ? frame->TransformPoint(LocalPosition) : LocalPosition;
}

void CollectableResource::SetParent(Transform* newParent, bool isWagon, bool worldPositionStays)
{
    // Has to run before the parent changes, since GetWorldPosition still goes through the old one.
    // Without worldPositionStays the same numbers are simply read in the new frame.
    if (worldPositionStays)
        LocalPosition = newParent ? newParent->InverseTransformPoint(GetWorldPosition()) : GetWorldPosition();
    parent = newParent;
    isInWagon = isWagon && newParent;
}

void CollectableResource::OnLand()
{
    // A destroyed piece can still be in the animator's queue and finish its jump, and it must not
    // start a sparkle then.
    if (!IsHighlighted || isDestroyed)
        return;
    if (highlightVfx)
        highlightVfx->GetTransform().SetPosition(GetHighlightVfxPosition());
    else
        SpawnHighlightVfx();
}

void CollectableResource::OnTeleportFinish()
{
    OnLand();
}

void CollectableResource::OnPickUp()
{
    // The field is emptied before the effect goes back, so a second call cannot return it twice.
    if (const Ref<PoolableVfx> sparkle = std::exchange(highlightVfx, nullptr))
        sparkle->ReturnToPool();
}

void CollectableResource::Destroy()
{
    // The destructor calls this too, so it runs again on a piece that was destroyed by hand.
    isDestroyed = true;
    OnPickUp();
    if (CollectablesRenderer::Instance)
        CollectablesRenderer::Instance->Remove(*this);
}

// Each has a beat of its own, so that neighbours do not twinkle in step.
void CollectableResource::SpawnHighlightVfx()
{
    highlightVfx = VfxEmitter::Emit(VfxType::TinySparkle, GetHighlightVfxPosition());
    ParticleSettings& sparkle = highlightVfx->Vfx.settings;
    // One random value serves as both first delay and interval. The effect needs at least one
    // burst.
    sparkle.startDelay = sparkle.bursts.at(0).repeatInterval = Random::Range(0.1f, 1.0f);
}

Vec3 CollectableResource::GetHighlightVfxPosition() const
{
    const Vec3 position = GetWorldPosition();
    const Camera* camera = Camera::Main();
    const Vec3 toCamera = camera ? Normalized(camera->GetTransform().Position() - position) : Vec3(0);
    // Shifts the sparkle towards the camera so that the piece does not cover it. A direction of
    // (0.6, 0.8, 0) gives an offset of (0.21, 0.15, 0); without a camera only the lift remains.
    return position + Vec3(0.35f * toCamera.x, 0.15f, 0.35f * toCamera.z);
}

} // namespace sawline
