#pragma once

#include "items/lootbox/loot/LootFactory.h"
#include "items/lootbox/show/LootView.h"
#include "ui/panels/UIPanel.h"

namespace sawline {

class Button;
class LootboxAnimator;
class OverlayCanvasController;

// The base of the two opening screens: a chest drops and opens, and its loot comes out as cards. It grants nothing.
class LootboxPanel : public UIPanel {
public:
    Ref<LootViewsPool> lootViewsPool;
    Ref<LootboxAnimator> lootboxAnimator;
    Ref<OverlayCanvasController> overlayCanvasController;

    Ref<Transform> spawnPointAnchor;
    Ref<Button> skipButton; // the whole screen
    Ref<SceneObject> continueText;
    Ref<CanvasGroup> topLineGroup; // the title of the closing screen

    using UIPanel::TryShow;
    virtual void TryShow(std::span<const LootViewConfig> loot, LootboxType type);
    void TryHide() override;

    // The chest calls this when it has opened.
    virtual void ShowNextLootItem() = 0;

    // Builds what both screens have, once, and gives the room for the rest.
    RectTransform& Dress();

protected:
    virtual void ShowTotalLoot() = 0;

    void SetSkippable(bool isSkippable) const;
    void ShowTopLine(float alpha, float scale) const;

    std::vector<Ref<LootView>> lootItemViews; // in the order of the loot
    bool lootboxAnimationIsPlaying = false;
};

} // namespace sawline
