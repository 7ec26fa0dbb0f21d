/*
 * Runs the opening of several items: cards fly one by one from the chest to their places, then the
 * blueprints join a row below, then the title and the exit button appear. The chest starts the
 * chain with ShowNextLootItem, and afterwards each Fly calls it again until all places are taken
 * and ShowTotalLoot follows. Skip cuts the chain short and sets the final picture at once. The
 * loot must list its items first, one for each place, with the blueprints after them, because
 * cards and places are paired by index.
 */
#include "items/lootbox/show/MultipleItemsLootboxPanel.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "items/lootbox/show/LootboxAnimator.h"
#include "items/lootbox/show/LootboxPanelExitController.h"
#include "ui/kit/Kit.h"

namespace sawline {

namespace {

constexpr float itemLootStartSize = 1.5f;
constexpr float itemLootEndSize = 1.15f;
constexpr float blueprintLootEndSize = 1;

constexpr float flightDuration = 0.3f;
constexpr float pauseBetweenItems = 0.15f;
constexpr float hoverDuration = 0.1f;
constexpr float landingDuration = 0.3f;
constexpr float landingImpact = 0.15f; // of the way down
constexpr float pauseBetweenBlueprints = 0.2f;
constexpr float topLineDuration = 0.35f;

} // namespace

void MultipleItemsLootboxPanel::TryShow(std::span<const LootViewConfig> loot, LootboxType type)
{
    exitButton->Object().SetActive(false);
    // Reset before the base call, which starts the chest that will ask for the first card.
    dealtCount = 0;
    LootboxPanel::TryShow(loot, type);
}

void MultipleItemsLootboxPanel::ShowNextLootItem()
{
    if (dealtCount >= itemsFinalPositions.size())
        return ShowTotalLoot();

    const size_t index = dealtCount++;
    // The slot holds the flight alone. Landings run as separate routines, so restarting it for the
    // next card does not cut off the landing of the last one.
    lootShowRoutine.Restart(*this, Fly(lootItemViews.at(index), itemsFinalPositions[index]));
    SetSkippable(true);
}

void MultipleItemsLootboxPanel::OnFirstFrame()
{
    skipButton->OnClick.Subscribe(*this, &MultipleItemsLootboxPanel::Skip);
    exitButton->OnClick.Subscribe(*this, &MultipleItemsLootboxPanel::TryHide);
}

void MultipleItemsLootboxPanel::Skip()
{
    // Stops flights and landings first, as they would go on moving and scaling the cards placed
    // below.
    StopAllRoutines();
    dealtCount = itemsFinalPositions.size();
    for (size_t index = 0; index < lootItemViews.size(); ++index) {
        const LootView& card = *lootItemViews[index];
        if (card.IsBlueprint()) {
            PlaceBlueprint(card);
        } else {
            card.PutOn(*itemsFinalPositions.at(index), itemLootEndSize);
            card.ChangeMaskAlpha(0);
            // The card may have been caught in the middle of its landing.
            card.particlesHandler.StopPlaceParticles();
            card.particlesHandler.PlayRarityParticle(card.ItemRarity);
        }
    }
    EndDealing();
    // Goes straight to the exit. ShowTotalLoot would add the blueprints to their row a second time
    // and shift it.
    StartRoutine(ShowExit());
}

Routine MultipleItemsLootboxPanel::Fly(Ref<LootView> card, Ref<Transform> place)
{
    // The card is a child of its place from the start, and the loop below moves it in world space
    // from the chest to there.
    card->PutOn(*place, itemLootStartSize);
    AudioService::Instance->PlaySfx(SfxTypeID::x10LootboxWhoosh);
    for (float time : Phase(flightDuration)) {
        card->GetTransform().SetPosition(Lerp(spawnPointAnchor->Position(), place->Position(), VTween::OutCubic(time)));
        card->ChangeMaskAlpha(1 - time);
        co_await NextFrame();
    }
    // Sets the card exactly on its place, wherever the last frame of the flight left it.
    card->PutOn(*place, itemLootStartSize);
    card->ChangeMaskAlpha(0);

    // Not awaited: a landing takes 0.1 + 0.3 seconds, but the next card leaves after 0.15, so
    // landings overlap.
    StartRoutine(Land(card));
    AudioService::Instance->PlaySfx(SfxTypeID::x10LootboxItemPlacement);
    co_await Seconds(pauseBetweenItems);
    // Must stay the last step, since it restarts the slot in which this very routine runs.
    ShowNextLootItem();
}

Routine MultipleItemsLootboxPanel::Land(Ref<LootView> card)
{
    co_await Seconds(hoverDuration);
    bool hasLanded = false;
    for (float progress : Steps(landingDuration)) {
        const float way = VTween::OutBounce(progress);
        card->GetTransform().SetLocalScale(Lerp(itemLootStartSize, itemLootEndSize, way));
        // The exchange lets the effect start once, not on every later frame. At 0.15 of the way
        // the scale has gone from 1.5 to 1.4475.
        if (way > landingImpact && !std::exchange(hasLanded, true))
            card->particlesHandler.PlayPlacementParticle(card->ItemRarity);
        co_await NextFrame();
    }
    card->particlesHandler.PlayRarityParticle(card->ItemRarity);
}

void MultipleItemsLootboxPanel::ShowTotalLoot()
{
    EndDealing();
    StartRoutine(ShowBlueprints());
}

void MultipleItemsLootboxPanel::EndDealing() const
{
    AudioService::Instance->PlaySfx(SfxTypeID::MergeCompleted);
    lootboxAnimator->StopGlowParticle();
    // From here on a tap can no longer skip, so Skip cannot meet blueprints that are already in
    // the row.
    SetSkippable(false);
}

void MultipleItemsLootboxPanel::PlaceBlueprint(const LootView& card) const
{
    blueprintLayout->SetItemActivation(card.GetTransform());
    card.GetTransform().SetLocalScale(blueprintLootEndSize);
    // The row leaves the card switched off, so it is switched on once its place and scale are set.
    card.Object().SetActive(true);
    card.particlesHandler.PlayBlueprintParticle();
}

Routine MultipleItemsLootboxPanel::ShowBlueprints()
{
    for (const Ref<LootView>& card : lootItemViews) {
        if (card->IsBlueprint()) {
            PlaceBlueprint(*card);
            AudioService::Instance->PlaySfx(SfxTypeID::BlueprintAppear);
            co_await Seconds(pauseBetweenBlueprints);
        }
    }
    co_await ShowExit();
}

Routine MultipleItemsLootboxPanel::ShowExit()
{
    for (float progress : Steps(topLineDuration)) {
        ShowTopLine(VTween::InSine(progress), VTween::OutBack(progress, 2));
        co_await NextFrame();
    }
    // Comes after the title has settled, so the screen cannot be left by this button earlier.
    exitButton->Object().SetActive(true);
}

MultipleItemsLootboxPanel& BuildMultipleItemsLootboxPanel(SceneObject& parent)
{
    constexpr float spacing = 204;

    const Layer layer = AddLayer(parent, "MultipleItemsLootboxPanel", SortingOrder::reveal, Starts::Hidden);
    auto& panel = layer.object.Add<MultipleItemsLootboxPanel>();
    panel.canvasVisibilityController = layer.visibility;
    RectTransform& area = panel.Dress();

    for (int i = 0; i < MultipleItemLootFactory::itemsCount; ++i)
        panel.itemsFinalPositions.emplace_back(AddRect(area, "ItemPlace", {}));
    // Columns stand at -408, -204, 0, 204 and 408, and rows at 640 and 436. A landed card is 168 *
    // 1.15 = 193.2 wide, which fits the step of 204.
    const LootPositionsFitter fitter{.startPos = {-2 * spacing, 640}, .moveAmountX = spacing, .moveAmountY = spacing};
    fitter.Fit(panel.itemsFinalPositions);

    // One more step down from the second row: 436 - 204 = 232.
    panel.blueprintLayout = AddRectWith<AnimationHorizontalLayout>(
        area, "BlueprintsRow", Place::At(Anchor::center, {}, {0, 232}), LootView::side + Space::small);
    panel.exitButton = AddCollectButton(area);
    return panel;
}

} // namespace sawline
