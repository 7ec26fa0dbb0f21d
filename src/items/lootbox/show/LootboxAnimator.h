#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "items/lootbox/loot/LootboxConfig.h"

namespace sawline {

// Stands on a chest and answers the events of its clips.
class LootboxAnimationEventsHandler : public Component {
public:
    Ref<Animator> animator;
    Ref<ParticleSystem> dustParticle;
    Ref<ParticleSystem> glowParticle;
    Ref<ParticleSystem> burstParticle;

    void PlayDustParticle() const { dustParticle->Play(); }
    void PlayGlowPaticle() const { glowParticle->Play(); }
    void StopGlowParticle() const { glowParticle->Stop(); }
    void ShowNextItem() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnClipEvent(std::string_view name) const;
};

// The stage behind both opening screens, with the two chests of which one is on it at a time.
class LootboxAnimator : public Component {
public:
    Ref<Canvas> backdrop;
    Ref<SceneObject> studio; // the camera and all that it films
    Ref<LootboxAnimationEventsHandler> smallLootbox;
    Ref<LootboxAnimationEventsHandler> bigLootbox;

    // Shows the stage with the chest of that kind.
    void SetLootboxType(LootboxType type);
    void HideLootboxes() const;

    // The drop goes on into the opening by itself.
    void PlayDropAnimation() const { GetAnimatorByType(lootboxType).Play("LootboxDrop"); }
    void PlayOpeningAnimation() const { GetAnimatorByType(lootboxType).Play("LootboxOpening"); }
    void PlayOpenedAnimation() const { GetAnimatorByType(lootboxType).Play("LootboxIdleOpened"); }
    Animator& GetAnimatorByType(LootboxType type) const { return *ChestOf(type).animator; }

    void PlayGlowParticle() const { ChestOf(lootboxType).PlayGlowPaticle(); }
    void StopGlowParticle() const { ChestOf(lootboxType).StopGlowParticle(); }

private:
    LootboxAnimationEventsHandler& ChestOf(LootboxType type) const;

    LootboxType lootboxType = LootboxType::Small;
};

// Where the loot leaves the chest, from the middle of the screen.
inline const Vec2 chestMouth{0, -250};

LootboxAnimator& BuildLootboxStage(SceneObject& parent);

} // namespace sawline
