#pragma once

#include "items/lootbox/show/AnimationLayouts.h"
#include "items/lootbox/show/LootboxPanel.h"

namespace sawline {

class LootboxPanelExitController;

// Reveals one item in the middle of the screen, and after a tap lays it out with its blueprints.
class SingleItemLootboxPanel : public LootboxPanel {
public:
    Ref<Transform> animationFinishAnchor; // the top of the card's flight
    Ref<Transform> lootAnchor;            // where it comes to rest
    Ref<Transform> textAnchor;
    Ref<CanvasGroup> textContainerGroup;
    Ref<Text> itemNameText;
    Ref<Text> itemRarityText;
    AnimationGroupLayout animationGroupLayout;
    Ref<LootboxPanelExitController> lootboxExitController;

    // These stand on the loot anchor. The dust is a part of the shine.
    Ref<SceneObject> itemRays;
    Ref<ParticleSystem> itemShineParticle;
    Ref<ParticleSystem> itemDustParticle;
    Ref<ParticleSystem> itemPlaceParticle;

    void TryShow(std::span<const LootViewConfig> loot, LootboxType type) override;
    void ShowNextLootItem() override;

private:
    void OnFirstFrame() override;
    void OnTap();

    // The reveal.
    LootView& ItemCard() const { return *lootItemViews.front(); }
    Routine Reveal();
    Routine Flip();
    Routine Settle();
    void ItemAppearComplete();
    void WriteTexts() const;
    void ShowTexts(float alpha, float way) const;
    void PlayShine() const;
    void StopShine() const;

    // The closing screen.
    void ShowTotalLoot() override;
    Routine PopInLoot();
    static Routine PopIn(Ref<LootView> card);

    RoutineSlot lootShowRoutine;
    RoutineSlot lootScaleAnimationRoutine;
    bool lootboxFinishScreenShowed = false;
};

SingleItemLootboxPanel& BuildSingleItemLootboxPanel(SceneObject& parent);

} // namespace sawline
