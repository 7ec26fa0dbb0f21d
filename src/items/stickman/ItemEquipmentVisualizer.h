#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Singleton.h"

namespace sawline {

class Item;
class ParticleSystem;
class StickmanAnimator;

// The show on the stickman when he is given an item: its icon flies into him, and he glows and swells.
class ItemEquipmentVisualizer : public SceneSingleton<ItemEquipmentVisualizer> {
public:
    Ref<ParticleSystem> absorptionVfx;
    Ref<ParticleSystem> ringVfx;
    Ref<ParticleSystem> characterUpgradeVfx;
    Ref<Transform> characterTransform;
    Ref<StickmanAnimator> stickmanAnimator;
    std::shared_ptr<Material> characterMaterial; // of him and of all that he wears

    // A pet has a show of its own, and a saw is swung instead of absorbed.
    void Visualize(const Item& item);

private:
    using Callback = std::function<void()>;

    void OnFirstFrame() override;

    void PlayAbsorptionAnimation(Sprite icon);
    void PlayCharacterUpgradeAnimation(Callback characterAnimationCallback, Callback animationStartCallback = {});
    Routine Pulse(Callback characterAnimationCallback, Callback animationStartCallback);
    void ResetGlowColors() const;

    Color characterDefaultGlowColor;
    Vec3 characterDefaultScale;
    RoutineSlot pulse;
};

} // namespace sawline
