/*
 * Reveals the first card of the loot and then lays out all the cards on a closing screen. Reveal
 * lifts the card while Flip turns it, Settle lowers it to its resting place, and
 * ItemAppearComplete fixes the end state. A tap stops whatever runs: while
 * lootboxAnimationIsPlaying is set it jumps to that end state, and otherwise it goes on to
 * ShowTotalLoot. From then on lootboxFinishScreenShowed blocks a new reveal until the next
 * TryShow.
 */
#include "items/lootbox/show/SingleItemLootboxPanel.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/effects/UIParticle.h"
#include "items/lootbox/show/LootboxAnimator.h"
#include "items/lootbox/show/LootboxPanelExitController.h"
#include "items/model/ItemIcons.h"
#include "ui/kit/Kit.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

namespace {

constexpr float lootStartSize = 0.35f;
constexpr float lootEndSize = 1.5f;
constexpr float flightDuration = 0.4f;
constexpr float hoverDuration = 0.15f;
constexpr float settleDuration = 0.35f;
constexpr float settleImpact = 0.4f; // the share of it after which the card all but rests

constexpr float topLineDuration = 0.2f;
constexpr float popInDuration = 0.08f;
constexpr float closingItemSize = 1.2f;
constexpr float closingBlueprintSize = 0.9f;

// A point above the middle of the screen, which magnifies the cards that are put on it.
RectTransform& AddAnchor(Parent area, std::string name, float height, float scale = 1)
{
    RectTransform& anchor = AddRect(area, std::move(name), Place::At(Anchor::center, {}, {0, height}));
    anchor.SetLocalScale(scale);
    return anchor;
}

} // namespace

// Takes back what an earlier closing screen has left before the base class gets the new loot. The
// flag in particular has to be cleared first, because ShowNextLootItem returns at once while it is
// set.
void SingleItemLootboxPanel::TryShow(std::span<const LootViewConfig> loot, LootboxType type)
{
    lootboxFinishScreenShowed = false;
    SetSkippable(true);
    ShowTexts(0, 0);
    StopShine();
    lootboxExitController->HideExitOptions();
    LootboxPanel::TryShow(loot, type);
}

void SingleItemLootboxPanel::ShowNextLootItem()
{
    if (lootboxFinishScreenShowed)
        return;
    AudioService::Instance->PlaySfx(SfxTypeID::LootboxOpening);
    ShowTexts(0, 0);
    lootShowRoutine.Restart(*this, Reveal());
}

void SingleItemLootboxPanel::OnFirstFrame()
{
    skipButton->OnClick.Subscribe(*this, &SingleItemLootboxPanel::OnTap);
}

void SingleItemLootboxPanel::OnTap()
{
    // Both routines write to the card on each frame, so they have to stop before the end state is
    // set, or they would move the card away from it again.
    lootShowRoutine.Stop();
    lootScaleAnimationRoutine.Stop();
    if (lootboxAnimationIsPlaying)
        ItemAppearComplete();
    else
        ShowTotalLoot();
}

Routine SingleItemLootboxPanel::Reveal()
{
    AudioService::Instance->PlaySfx(SfxTypeID::LootboxItemAppear);
    WriteTexts();
    // The card sits on the upper anchor from the start and is magnified by it, while the loop
    // below leads its position up from the spawn point.
    ItemCard().PutOn(*animationFinishAnchor, lootStartSize);
    // Runs beside the flight and is given the same 0.4 s, split into four quarters of 0.1 s.
    lootScaleAnimationRoutine.Restart(*this, Flip());

    for (float progress : Steps(flightDuration)) {
        ItemCard().GetTransform().SetPosition(
            Lerp(spawnPointAnchor->Position(), animationFinishAnchor->Position(), progress));
        co_await NextFrame();
    }
    co_await Seconds(hoverDuration);
    co_await Settle();
    ItemAppearComplete();
}

// The card turns twice about its upright axis while it grows.
Routine SingleItemLootboxPanel::Flip()
{
    constexpr int quarters = 4;
    Vec2 from(lootStartSize);
    for (int quarter = 1; quarter <= quarters; ++quarter) {
        // The height grows evenly to 0.375, 0.75, 1.125 and 1.5. The width closes to 0 in quarters
        // 1 and 3 and opens to the full size of the moment, 0.75 and 1.5, in quarters 2 and 4,
        // which looks like a turn.
        const float size = lootEndSize / quarters * static_cast<float>(quarter);
        const bool endsEdgeOn = quarter % 2 == 1;
        const Vec2 to(endsEdgeOn ? 0 : size, size);
        for (float time : Phase(flightDuration / quarters)) {
            ItemCard().GetTransform().SetLocalScale({Lerp(from, to, time), 1});
            co_await NextFrame();
        }
        from = to;
    }
    // Sets the exact final size, whatever the last frame of the loop has left.
    ItemCard().GetTransform().SetLocalScale(lootEndSize);
}

Routine SingleItemLootboxPanel::Settle()
{
    const LootView& card = ItemCard();
    bool hasLanded = false;
    for (float time : Phase(settleDuration)) {
        // OutExpo covers most of the way early, so the card drops fast and then creeps to its
        // place. The texts travel with it but fade in by InExpo, and so become readable only near
        // the end.
        const float way = VTween::OutExpo(time);
        card.GetTransform().SetPosition(Lerp(animationFinishAnchor->Position(), lootAnchor->Position(), way));
        card.ChangeMaskAlpha(1 - time);
        ShowTexts(VTween::InExpo(time), way);
        // The exchange is evaluated only once the time has reached 0.4, about 0.14 s into the
        // settling, and it lets the impact play on the first such frame alone.
        if (time >= settleImpact && !std::exchange(hasLanded, true)) {
            TintByRarity(*itemPlaceParticle, card.ItemRarity);
            itemPlaceParticle->Play();
        }
        co_await NextFrame();
    }
}

// Ends the reveal both when it has run through and when a tap cuts it short. It therefore sets the
// place, size, mask and texts anew instead of relying on how far the routines have come. Clearing
// the playing flag makes the next tap open the closing screen.
void SingleItemLootboxPanel::ItemAppearComplete()
{
    ItemCard().PutOn(*lootAnchor, lootEndSize);
    ItemCard().ChangeMaskAlpha(0);
    WriteTexts();
    ShowTexts(1, 1);
    PlayShine();
    lootboxAnimationIsPlaying = false;
    lootboxAnimator->PlayOpenedAnimation();
}

void SingleItemLootboxPanel::WriteTexts() const
{
    const LootView& card = ItemCard();
    itemNameText->text = card.ItemName;
    itemRarityText->text = fmt::format("{0} Item", ToText(card.ItemRarity));
    itemRarityText->color = RarityColorsContainer::GetRarityColor(card.ItemRarity);
}

// They come out from behind the card.
void SingleItemLootboxPanel::ShowTexts(float alpha, float way) const
{
    textContainerGroup->alpha = alpha;
    // At 0 the texts are at the loot anchor, and at 1 they have reached the text anchor, which is
    // built 350 units higher.
    textContainerGroup->GetTransform().SetPosition(Lerp(lootAnchor->Position(), textAnchor->Position(), way));
}

void SingleItemLootboxPanel::PlayShine() const
{
    const Color color = RarityColorsContainer::GetRarityColor(ItemCard().ItemRarity);
    itemRays->SetActive(true);
    // Only the hue changes with the rarity. Each image keeps its own alpha, so the rays stay as
    // faint or strong as they were built.
    for (UIImage* rays : itemRays->AllInChildren<UIImage>())
        rays->color = color.WithAlpha(rays->color.a);
    itemShineParticle->settings.startColor = color;
    TintByRarity(*itemDustParticle, ItemCard().ItemRarity);
    itemShineParticle->Play();
}

void SingleItemLootboxPanel::StopShine() const
{
    itemRays->SetActive(false);
    itemShineParticle->Stop();
    // Clears the particles that are already out, so that none linger into the next screen.
    itemShineParticle->Clear();
}

void SingleItemLootboxPanel::ShowTotalLoot()
{
    AudioService::Instance->PlaySfx(SfxTypeID::MergeCompleted);
    lootboxFinishScreenShowed = true;
    lootboxAnimator->StopGlowParticle();
    StopShine();
    ShowTexts(0, 1);
    // Skipping stays off from here until TryShow turns it on for the next box.
    SetSkippable(false);

    // The card that was just revealed is in this list too, so it pops in again together with the
    // rest.
    for (const Ref<LootView>& card : lootItemViews)
        animationGroupLayout.AddItem(card->GetTransform(), card->LootType);
    lootShowRoutine.Restart(*this, PopInLoot());
}

// Each card is awaited before the next one starts, so they appear strictly in the order of
// lootItemViews, and the exit options come only after the last.
Routine SingleItemLootboxPanel::PopInLoot()
{
    for (float progress : Steps(topLineDuration)) {
        ShowTopLine(VTween::InExpo(progress), VTween::OutExpo(progress));
        co_await NextFrame();
    }
    ShowTopLine(1, 1);
    for (const Ref<LootView>& card : lootItemViews)
        co_await PopIn(card);
    lootboxExitController->DisplayExitOptions();
}

// The card is taken by value so that the coroutine keeps its own Ref while it is suspended, and
// does not depend on an element of the caller's list.
Routine SingleItemLootboxPanel::PopIn(Ref<LootView> card)
{
    // The reveal clears the mask of the first card only, so the others need it done here.
    card->ChangeMaskAlpha(0);
    card->Object().SetActive(true);
    if (card->IsBlueprint()) {
        AudioService::Instance->PlaySfx(SfxTypeID::BlueprintAppear);
        card->particlesHandler.PlayBlueprintParticle();
    } else {
        card->particlesHandler.PlayPlacementParticle(card->ItemRarity);
    }

    const float size = card->IsBlueprint() ? closingBlueprintSize : closingItemSize;
    co_await PopAndFadeIn(card->lootViewCanvasGroup, card->GetTransform(), {popInDuration, 4, VTween::OutSine, size});
}

SingleItemLootboxPanel& BuildSingleItemLootboxPanel(SceneObject& parent)
{
    constexpr float revealHeight = 370;
    // The scale of an anchor multiplies that of its cards: the revealed card ends at 1.5 * 1.6 =
    // 2.4, and an item on the closing screen at 1.2 * 1.45 = 1.74.
    constexpr float revealScale = 1.6f;
    constexpr float rowScale = 1.45f;
    constexpr float rowSpacing = 172;

    const Layer layer = AddLayer(parent, "SingleItemLootboxPanel", SortingOrder::reveal, Starts::Hidden);
    auto& panel = layer.object.Add<SingleItemLootboxPanel>();
    panel.canvasVisibilityController = layer.visibility;
    RectTransform& area = panel.Dress();

    // What is added later is drawn on top. The effects therefore come first, then the texts, and
    // then the anchors for the cards, which lets the texts slide out from behind the card.
    RectTransform& effects = AddAnchor(area, "Effects", revealHeight);
    panel.itemRays = AddLightRays(effects, Place::Sized(Vec2(1150))).Object();
    panel.itemShineParticle = AddUIParticles(effects, "lootbox/ItemShine");
    // Found by its name inside the shine effect, so the two have to be renamed together.
    panel.itemDustParticle = panel.itemShineParticle->Object().GetDescendant("Dust").Get<ParticleSystem>();
    panel.itemPlaceParticle = AddUIParticles(effects, "lootbox/ItemPlace");

    panel.textContainerGroup = AddRectWith<CanvasGroup>(area, "Texts", Place::Sized({1000, 200}));
    panel.itemNameText = AddLabel(*panel.textContainerGroup, "", Place::Top(120), {TextRole::Title});
    panel.itemRarityText = AddLabel(*panel.textContainerGroup, "", Place::Bottom(80), {TextRole::Heading});
    // With a reveal height of 370 the card flies up to 540 and settles at 370, while the texts end
    // at 720.
    panel.textAnchor = AddAnchor(area, "TextAnchor", revealHeight + 350);
    panel.animationFinishAnchor = AddAnchor(area, "AnimationFinishAnchor", revealHeight + 170, revealScale);
    panel.lootAnchor = AddAnchor(area, "LootAnchor", revealHeight, revealScale);

    panel.animationGroupLayout = {
        AddAnchor(area, "ItemsRow", 590, rowScale).Object().Add<AnimationHorizontalLayout>(rowSpacing),
        AddAnchor(area, "BlueprintsRow", 305, rowScale).Object().Add<AnimationHorizontalLayout>(rowSpacing),
    };
    panel.lootboxExitController = BuildLootboxExitOptions(area, panel);
    return panel;
}

} // namespace sawline
