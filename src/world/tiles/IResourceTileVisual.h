#pragma once

#include "engine/math/Color.h"
#include "world/tiles/IStagedVisual.h"
#include "world/tiles/TileAnimationType.h"

#include <functional>
#include <memory>
#include <span>

namespace sawline {

class Material;
class ResourceTile;
class Transform;

// The model of a resource tile, with its sounds and effects. The tile and its users only say what to show.
// It is shared-owned: an animation may outlast the tile.
class IResourceTileVisual : public IStagedVisual {
public:
    virtual Transform& GetTransform() const = 0;
    virtual std::shared_ptr<ResourceTile> Tile() const = 0; // null once the tile is gone
    virtual float VfxOffsetY() const = 0;
    virtual void EnableShadows() = 0;

    // What the tile's collectables are drawn with.
    virtual std::span<const std::shared_ptr<Material>> CollectableMaterials() const = 0;
    virtual std::shared_ptr<Material> CollectableMaterialRandom() const = 0;

    // The reaction to an ordinary hit. Resetting brings back the blueprint's.
    virtual TileAnimationType AnimationType() const = 0;
    virtual void SetAnimationType(TileAnimationType type) = 0;
    virtual void ResetAnimationType() = 0;

    // Hand the model to the tile animator, and take it back.
    virtual void Animate(TileAnimationType type, Vec3 impulseOrigin, std::function<void()> onComplete) = 0;
    virtual void StopAnimation() = 0;

    virtual void PlayHitSfx() = 0;
    virtual void PlayInteractionEffect(Vec3 impulseOrigin) = 0;
    virtual void PlayShockwaveEffect(Vec3 impulseOrigin) = 0;
    virtual void PlayFireworkEffect() = 0;
    virtual void PlayExplosionEffect() = 0;

    // Plays the end, and calls back, at once or later, when the cell may become free ground.
    virtual void HandleDestruction(Vec3 impulseOrigin, std::function<void()> destroy) = 0;

    // A fire: it starts with its sound, flashes pale at each hit, stops emitting, and is then taken away.
    virtual void PlayBurnVfx(float burningDuration) = 0;
    virtual void SetWhiteBurnColor() = 0;
    virtual void StopBurnVfx() = 0;
    virtual void ReleaseBurnVfx() = 0;

    // Overrides, each in force until its reset.
    virtual void OverrideGlowColor(Color color, float intensity) = 0;
    virtual void OverrideGlowColor(Color color) = 0;
    virtual void ResetGlowColor() = 0;
    virtual void OverrideSharedMaterials(std::shared_ptr<Material> material) = 0;
    virtual void ResetSharedMaterials() = 0;
    virtual void OverrideCollectableMaterials(std::shared_ptr<Material> material) = 0;
    virtual void ResetCollectableMaterials() = 0;
};

} // namespace sawline
