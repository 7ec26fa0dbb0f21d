/*
 * Holds what the opening screens share: it turns loot into pooled cards, starts the chest's drop
 * and cleans up afterwards. TryShow prepares the cards switched off and leaves showing them to the
 * derived screen, once the chest calls ShowNextLootItem. TryHide gives the cards back and undoes
 * the steps of TryShow. Dress must have run before either, since it creates the controls they use.
 */
#include "items/lootbox/show/LootboxPanel.h"

#include "core/audio/AudioService.h"
#include "items/lootbox/show/LootboxAnimator.h"
#include "items/model/ItemController.h"
#include "ui/kit/Kit.h"
#include "ui/panels/OverlayCanvasController.h"

namespace sawline {

void LootboxPanel::TryShow(std::span<const LootViewConfig> loot, LootboxType type)
{
    for (const LootViewConfig& entry : loot) {
        // Appends to the list, which has to be empty at this point; TryHide sees to that.
        LootView& card = *lootItemViews.emplace_back(lootViewsPool->Get());
        card.Object().SetActive(false);
        if (entry.lootType == Lootbox::LootType::Blueprint)
            card.RefreshBlueprintView(entry.itemType, entry.lootAmount);
        else
            card.RefreshItemView(*entry.Item);
    }
    ShowTopLine(0, 0);

    overlayCanvasController->DisableCanvases();
    UIPanel::TryShow();
    lootboxAnimationIsPlaying = true;
    // Comes before the two Play calls, which look up the chest by the type stored here.
    lootboxAnimator->SetLootboxType(type);
    lootboxAnimator->PlayDropAnimation();
    lootboxAnimator->PlayGlowParticle();
    AudioService::Instance->PlaySfx(SfxTypeID::LootboxDrop);
}

void LootboxPanel::TryHide()
{
    AudioService::Instance->PlaySfx(SfxTypeID::ClosePopup);
    // The routines move and fade the cards, so they must end before the cards go back to the pool.
    StopAllRoutines();
    lootboxAnimator->HideLootboxes();
    ItemController::Instance->RefreshInventoryPanelItems();
    for (const Ref<LootView>& card : std::exchange(lootItemViews, {}))
        lootViewsPool->Add(*card);
    UIPanel::TryHide();
    overlayCanvasController->ReturnCanvasesStates();
}

RectTransform& LootboxPanel::Dress()
{
    // Fills the screen and is added first, so that buttons added later lie over it and get their
    // own taps.
    skipButton = AddRectWith<Button>(*this, "Continue", Place::Fill());
    RectTransform& area = AddSafeArea(*this);
    spawnPointAnchor = AddRect(area, "SpawnPoint", Place::At(Anchor::center, {}, chestMouth));
    continueText =
        AddLabel(area, "Tap to continue", Place::At(Anchor::center, {900, 100}, {0, -830}), {TextRole::Heading})
            .Object();
    topLineGroup = AddRectWith<CanvasGroup>(area, "TopLine", Place::At(Anchor::center, {700, 176}, {0, 848}));
    AddRibbon(*topLineGroup, "Your loot!", Place::Fill());
    SetSkippable(false);
    return area;
}

void LootboxPanel::SetSkippable(bool isSkippable) const
{
    skipButton->interactable = isSkippable;
    continueText->SetActive(isSkippable);
}

void LootboxPanel::ShowTopLine(float alpha, float scale) const
{
    topLineGroup->alpha = alpha;
    topLineGroup->GetTransform().SetLocalScale(scale);
}

} // namespace sawline
