#pragma once

#include "engine/scene/Transform.h"
#include "world/collectables/CollectableAnimations.h"
#include "world/collectables/CollectableResourcesConfig.h"

#include <memory>
#include <span>

namespace sawline {

class GridObject;
class Material;
class PoolableVfx;

// One nugget, on the track or in a pile. There are thousands, so it has no scene object: a renderer draws them all.
class CollectableResource {
public:
    enum class ScaleType { None, Pile, Track };

    static constexpr Vec2 ScaleRangeInPile{0.121f, 0.143f};

    // The way to make one. The price is that of one unit.
    static std::shared_ptr<CollectableResource> Create(double price, std::shared_ptr<sawline::Material> material,
                                                       ScaleType scaleType, bool isHighlighted,
                                                       const CollectableResourceTierConfig& tier,
                                                       CollectableResourcesConfig& config);
    CollectableResource(double price, std::shared_ptr<sawline::Material> material, bool isHighlighted,
                        const CollectableResourceTierConfig& tier, CollectableResourcesConfig& config);
    ~CollectableResource() { Destroy(); }
    CollectableResource(const CollectableResource&) = delete;
    CollectableResource& operator=(const CollectableResource&) = delete;

    // The materials of the first resource tile beside the object, or else the default one. Never empty.
    static std::span<const std::shared_ptr<sawline::Material>> GetNearbyMaterials(const GridObject& object);

    // A random offset from the centre of a track node.
    static Vec3 RandomScatter();

    double Value() const { return Price * Tier.Capacity; }
    void SetScale(ScaleType scaleType);

    // With a parent, LocalPosition is relative to it.
    Vec3 GetWorldPosition() const;
    void SetParent(Transform* newParent, bool isWagon, bool worldPositionStays);
    bool IsInWagon() const { return isInWagon; }

    // A highlighted collectable sparkles while it rests on the track.
    void OnLand();
    void OnTeleportFinish();
    void OnPickUp();

    // Takes it out of the picture.
    void Destroy();
    bool IsDestroyed() const { return isDestroyed; }

    bool IsAnimating() const { return activeAnimation != nullptr; }

    double Price;
    CollectableResourceTierConfig Tier;
    CollectableResourcesConfig& Config;
    const std::shared_ptr<sawline::Material> Material;
    const bool IsHighlighted;
    Vec3 LocalPosition{0};
    Vec3 Scale{1};

private:
    friend class CollectableResourcesAnimator;
    friend class CollectablesRenderer;

    void SpawnHighlightVfx();
    Vec3 GetHighlightVfxPosition() const;

    size_t rendererSlot = 0;
    Ref<PoolableVfx> highlightVfx;
    Ref<Transform> parent;
    bool isInWagon = false;
    bool isDestroyed = false;

    ICollectableAnimation* activeAnimation = nullptr;
    JumpToTrackNodeAnimation jumpToTrackNodeAnimation;
    TeleportToTrackNodeAnimation teleportToTrackNodeAnimation;
    JumpToPileAnimation jumpToPileAnimation;
};

} // namespace sawline
