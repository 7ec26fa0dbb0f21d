#include "world/collectables/CollectableResource.h"

#include "engine/math/Random.h"
#include "world/grid/GridGeneric.h"
#include "world/tiles/IResourceTileVisual.h"
#include "world/tiles/ResourceTile.h"

namespace sawline {

std::shared_ptr<CollectableResource> CollectableResource::Create(double price,
                                                                 std::shared_ptr<sawline::Material> material,
                                                                 ScaleType scaleType, bool isHighlighted,
                                                                 const CollectableResourceTierConfig& tier,
                                                                 CollectableResourcesConfig& config)
{
    auto collectable = MakePooled<CollectableResource>(price, std::move(material), isHighlighted, tier, config);
    collectable->SetScale(scaleType);
    return collectable;
}

CollectableResource::CollectableResource(double price, std::shared_ptr<sawline::Material> material, bool isHighlighted,
                                         const CollectableResourceTierConfig& tier, CollectableResourcesConfig& config)
    : Price(price), Tier(tier), Config(config), Material(std::move(material)), IsHighlighted(isHighlighted)
{
}

std::span<const std::shared_ptr<Material>> CollectableResource::GetNearbyMaterials(const GridObject& object)
{
    for (Vec2Int offset : edgeNeighbors) {
        const ResourceTile* tile = object.grid.Find<ResourceTile>(object.coords + offset);
        if (tile && tile->Visual() && !tile->Visual()->CollectableMaterials().empty())
            return tile->Visual()->CollectableMaterials();
    }
    static const std::shared_ptr<sawline::Material> none;
    return {&none, 1};
}

Vec3 CollectableResource::RandomScatter()
{
    return Random::InsideUnitSphere() * Vec3(0.5f, 0.2f, 0.5f);
}

void CollectableResource::SetScale(ScaleType scaleType)
{
    const Vec2 range = scaleType == ScaleType::Track ? Tier.MinMaxTrackScale : ScaleRangeInPile;
    Scale = Vec3(scaleType == ScaleType::None ? 1 : Random::Range(range.x, range.y));
}

Vec3 CollectableResource::GetWorldPosition() const
{
    const Transform* frame = parent.Get();
    return frame ? frame->TransformPoint(LocalPosition) : LocalPosition;
}

void CollectableResource::SetParent(Transform* newParent, bool isWagon, bool worldPositionStays)
{
    if (worldPositionStays)
        LocalPosition = newParent ? newParent->InverseTransformPoint(GetWorldPosition()) : GetWorldPosition();
    parent = newParent;
    isInWagon = isWagon && newParent;
}

void CollectableResource::OnLand()
{
    isSparkling = IsHighlighted && !isDestroyed;
}

void CollectableResource::OnTeleportFinish()
{
    OnLand();
}

void CollectableResource::OnPickUp()
{
    isSparkling = false;
}

void CollectableResource::Destroy()
{
    isDestroyed = true;
    OnPickUp();
}

} // namespace sawline
