/*
 * Fills in the texts for the result, then plays one routine: the tiles spiral inwards, the first
 * of them turns into the result, a shine crosses it, and the remaining objects and the refund
 * popup follow. The same tiles, light and particles serve every show, so SetupMergeItems has to
 * undo what the last one left before the routine starts. The spin and the reveal are routines that
 * PlayShow awaits in turn, so each starts from the state in which the one before it ended.
 */
#include "items/merge/SingleMergeResultPanel.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/effects/ParticleSystem.h"
#include "items/merge/BlueprintRefundPopup.h"
#include "items/merge/MergeInfoView.h"
#include "items/model/Item.h"
#include "items/model/ItemIcons.h"
#include "ui/kit/Shapes.h"

namespace sawline {

namespace {

constexpr float textMargin = 100; // of a background around its text

constexpr float spinDuration = 1.85f;
constexpr float screenWidthsPerRadius = 2.8f;
constexpr float finalRadius = 20;
const Vec2 sweepRange{450, 1800}; // degrees over the whole spin, at its start and at its end

constexpr float revealDelay = 0.05f;
constexpr float revealDuration = 0.25f;
constexpr float shineDuration = 0.5f;

} // namespace

void SingleMergeResultPanel::OnFirstFrame()
{
    exitButton->OnClick.Subscribe(*this, &SingleMergeResultPanel::TryHide);
}

void SingleMergeResultPanel::TryShow(const Item& mergedItem, Item& resultItem)
{
    UpdateTexts(mergedItem, resultItem);
    SetupMergeItems(mergedItem);
    UIPanel::TryShow();
    mergePanel->TryHide();
    // The item must already be owned by a shared_ptr, or shared_from_this throws.
    show.Restart(*this, PlayShow(resultItem.shared_from_this()));
}

void SingleMergeResultPanel::TryHide()
{
    UIPanel::TryHide();
    mergeSparklesParticle->Stop();
    AudioService::Instance->PlaySfx(SfxTypeID::ClosePopup);
    mergePanel->TryShow();
}

void SingleMergeResultPanel::UpdateTexts(const Item& mergedItem, const Item& resultItem) const
{
    const ItemRarity rarity = resultItem.ItemRarity();
    topStripeIcon->sprite = SpriteOf(Shape::Ribbon, RarityTone(rarity));
    itemNameText->text = resultItem.DisplayName();
    itemNameText->look = LookOn(RarityTone(rarity));
    itemRarityText->text = ToText(rarity);
    itemRarityText->color = RarityColorsContainer::GetRarityColor(rarity);
    // Measured from the text set just above, so the width has to be worked out after it.
    itemDescriptionBackground->SetWidth(itemRarityText->PreferredWidth() + textMargin);

    // These are the level caps of the two rarities, not the levels of the items: a merge from the
    // lowest rarity to the next shows 10 and 20.
    previousLevelText->text = std::to_string(mergedItem.MaxLvl());
    currentLevelText->text = std::to_string(resultItem.MaxLvl());

    const std::vector<StatChange> changes = GetMergeStatChanges(mergedItem);
    ShowStatChanges(statViews, changes);
    statsFitter->RefreshBackgroundsPositions(static_cast<int>(changes.size()));

    // Looks for the attribute of exactly this rarity. Without one the block is hidden and its text
    // emptied, so that nothing of an earlier result stays in it.
    const AttributeConfig* attribute = resultItem.itemConfig.GetAttribute(rarity);
    attributeBackground->Object().SetActive(attribute != nullptr);
    attributeText->text = attribute ? attribute->FormattedDescription() : "";
    attributeBackground->SetHeight(attributeText->PreferredHeight() + textMargin);
}

void SingleMergeResultPanel::SetupMergeItems(const Item& mergedItem) const
{
    for (const Ref<MergedItemView>& view : items) {
        // Reveal switches off every tile but the first, so they have to be switched on again here.
        view->Object().SetActive(true);
        view->Refresh(mergedItem, false);
    }
    appearObjects.SetScale(0);
    lightEffect->SetLocalScale(0);
    mergeSparklesParticle->Clear();
    itemTypePattern->sprite = ItemTypeIconContainer::GetItemTypePatternIcon(mergedItem.ItemType());
}

// The pointer is taken by value because the routine outlives the call that starts it: the copy in
// its frame keeps the item alive across the waits.
Routine SingleMergeResultPanel::PlayShow(std::shared_ptr<Item> resultItem) const
{
    co_await CircleRoutine();
    co_await Reveal(resultItem);
    for (float progress : Steps(shineDuration)) {
        // Maps the eased progress from 0..1 to -1..1, so the shine goes from -220 through 0, the
        // middle, to 220.
        items.front()->RefreshShineEffect((2 * VTween::OutSine(progress) - 1) * MergedItemView::shineReach);
        co_await NextFrame();
    }
    co_await appearObjects.AppearRoutine(3.5f);
    blueprintRefundPopup->TryShow();
}

Routine SingleMergeResultPanel::CircleRoutine() const
{
    AudioService::Instance->PlaySfx(SfxTypeID::MergeItemsSpin);
    // A panel 1080 wide starts the tiles about 386 from the middle.
    const float startRadius = RectTransform::Of(Object()).Size().x / screenWidthsPerRadius;
    // Spreads the tiles evenly over the circle: three of them stand 120 degrees apart.
    const float gap = 360.0f / static_cast<float>(items.size());
    for (float progress : Steps(spinDuration)) {
        const Vec3 spoke = Axis::right * Lerp(startRadius, finalRadius, progress);
        // The sweep grows along with the progress, so the spin speeds up: it starts at 0 and ends
        // at 1800 degrees, five full turns, where a steady 450 would make one and a quarter.
        float angle = progress * Lerp(sweepRange.x, sweepRange.y, VTween::InSine(progress));
        for (const Ref<MergedItemView>& view : items) {
            view->GetTransform().SetLocalPosition(AngleAxis(angle, Axis::forward) * spoke);
            view->GetTransform().SetLocalScale(Lerp(0.8f, 0.3f, progress));
            view->RefreshWhiteShineMask(0.75f * progress);
            angle += gap;
        }
        itemsBackgroundShine->color.a = 0.8f * progress;
        co_await NextFrame();
    }
}

Routine SingleMergeResultPanel::Reveal(std::shared_ptr<Item> resultItem) const
{
    AudioService::Instance->PlaySfx(SfxTypeID::SingleMergedItemAppear);
    const Ref<MergedItemView> result = items.front();
    for (const Ref<MergedItemView>& view : items)
        view->Object().SetActive(view == result);
    result->Refresh(*resultItem, true);
    result->GetTransform().SetLocalPosition({});
    result->GetTransform().SetLocalScale(0);
    mergeCompletedParticle->Play();
    itemsBackgroundShine->color.a = 0;
    co_await Seconds(revealDelay);

    for (float progress : Steps(revealDuration)) {
        result->GetTransform().SetLocalScale(VTween::OutBack(progress, 5));
        // RefreshWhiteShineMask clamps this to 1, so the tile stays fully white until progress
        // passes 14/15 and fades within the last 15th of the 0.25 seconds.
        result->RefreshWhiteShineMask(15 * (1 - progress)); // white until the very end
        lightEffect->SetLocalScale(VTween::OutSine(progress));
        co_await NextFrame();
    }
    PlayAndChangeSparklesColor(resultItem->ItemRarity());
}

void SingleMergeResultPanel::PlayAndChangeSparklesColor(ItemRarity rarity) const
{
    // Set before Play, so that the sparkles have the colour of the rarity from the first one on.
    mergeSparklesParticle->settings.startColor = RarityColorsContainer::GetRarityColor(rarity);
    mergeSparklesParticle->Play();
}

} // namespace sawline
