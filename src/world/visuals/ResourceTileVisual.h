/*
 * Declares the tile visual that joins a staged model to a blueprint's effects, sounds and reaction
 * type. Simple requests pass straight to the model, and the rest are carried out in the source
 * file. Overrides come in pairs with a reset: glow, shared material, collectable material and
 * reaction type each go back separately. The visual owns its model and burn effect, but only
 * observes its tile and refers to the blueprint.
 */
#pragma once

#include "world/tiles/IResourceTileVisual.h"
#include "world/visuals/BurnEffect.h"
#include "world/visuals/StagedModel.h"

namespace sawline {

struct ResourceTileBlueprint;
struct TransformData;

// The model of an ordinary tile, with its sounds and effects.
class ResourceTileVisual : public IResourceTileVisual, public std::enable_shared_from_this<ResourceTileVisual> {
public:
    // A visual of the blueprint's kind. It faces along `direction` unless that is zero.
    static std::shared_ptr<IResourceTileVisual> GetNewInstance(const TransformData& placement, Vec3 direction,
                                                               ResourceTile& tile,
                                                               const ResourceTileBlueprint& blueprint);

    // Animate calls shared_from_this, so an instance must be owned by a shared_ptr before it can
    // react.
    ResourceTileVisual(SceneObject& root, MeshRenderer& renderer, std::span<const std::shared_ptr<const Mesh>> stages,
                       ResourceTile& tile, const ResourceTileBlueprint& blueprint);

    Transform& GetTransform() const override { return model.Root().GetTransform(); }
    // Null once the tile is gone.
    std::shared_ptr<ResourceTile> Tile() const override { return tile.lock(); }
    float VfxOffsetY() const override;
    void EnableShadows() override;

    int StagesCount() const override { return model.StagesCount(); }
    // Also makes the model visible again after Disable.
    void SetStage(int index) override { model.SetStage(index); }
    void Disable() override { model.Hide(); }
    Vec3 GetTopPosition() const override { return model.TopPosition(); }

    std::span<const std::shared_ptr<Material>> CollectableMaterials() const override { return collectablesMaterials; }
    std::shared_ptr<Material> CollectableMaterialRandom() const override;

    // A stored choice for callers to read; Animate plays the type it is given and does not consult
    // this.
    TileAnimationType AnimationType() const override { return animationType; }
    void SetAnimationType(TileAnimationType type) override { animationType = type; }
    void ResetAnimationType() override;
    void Animate(TileAnimationType type, Vec3 impulseOrigin, std::function<void()> onComplete) override;
    void StopAnimation() override;

    void PlayHitSfx() override;
    void PlayInteractionEffect(Vec3 impulseOrigin) override;
    void PlayShockwaveEffect(Vec3 impulseOrigin) override;
    void PlayDestructionEffect() override;
    void PlayFireworkEffect() override;
    void PlayExplosionEffect() override;
    void HandleDestruction(Vec3 impulseOrigin, std::function<void()> destroy) override;

    void PlayBurnVfx(float burningDuration) override;
    void SetWhiteBurnColor() override;
    void StopBurnVfx() override;
    // StopBurnVfx leaves the effect object in place; this destroys it.
    void ReleaseBurnVfx() override { burnEffect.reset(); }

    void OverrideGlowColor(Color color, float intensity) override;
    // Sets the glow at full strength and leaves the fill as it was, unlike the overload with an
    // intensity.
    void OverrideGlowColor(Color color) override { model.SetGlow(color, 1); }
    // Clears the renderer's whole property block, so the glow fill goes too.
    void ResetGlowColor() override { model.ResetGlow(); }
    void OverrideSharedMaterials(std::shared_ptr<Material> material) override;
    void ResetSharedMaterials() override { OverrideSharedMaterials(Material::Standard()); }
    void OverrideCollectableMaterials(std::shared_ptr<Material> material) override;
    void ResetCollectableMaterials() override { overrideCollectableMaterial.reset(); }

protected:
    Vec3 EffectPosition() const { return GetTransform().Position() + Axis::up * VfxOffsetY(); }

    // Declared before the other members and so destroyed after them: the scene object outlasts the
    // burn effect.
    StagedModel model;

private:
    Color ChipColor() const;

    // Weak because the tile is handed this visual; a strong reference back could keep both alive.
    const std::weak_ptr<ResourceTile> tile;
    // Held by reference, so the blueprint must outlive the visual.
    const ResourceTileBlueprint& blueprint;
    const MaterialList collectablesMaterials;
    std::shared_ptr<Material> overrideCollectableMaterial;
    TileAnimationType animationType;
    Ref<PoolableVfx> interactionVfx; // while it plays
    std::unique_ptr<BurnEffect> burnEffect;
};

} // namespace sawline
