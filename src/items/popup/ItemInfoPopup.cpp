/*
 * Runs the popup that shows one item and lets the player wear, upgrade, maximize or roll it back.
 * A tap reported by the ItemController leads to TryShow, which stores the item, fills in what
 * stays fixed while the popup is open and then what changes with the level. Both ways of upgrading
 * go through BuyLevels, which pays, sets the level and refreshes the panel. Three routines animate
 * the window, the upgrade pulse and the level's countdown, and code that sets their end state
 * directly must stop them first.
 */
#include "items/popup/ItemInfoPopup.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "items/model/ItemController.h"
#include "items/model/ItemIcons.h"
#include "items/popup/ItemInfoPopupStat.h"
#include "items/popup/RollbackPopup.h"
#include "ui/attributes/AttributesViewsController.h"

#include <fmt/core.h>

namespace sawline {

namespace {

constexpr float transitionDuration = 0.25f;
constexpr float itemIconLift = 15; // pets have none

constexpr float pulseDuration = 0.3f;
constexpr float pulseStartScale = 0.65f;
constexpr float pulseOvershoot = 7;
const Vec2 shineStartPos{-170, -170};
const Vec2 shineFinalPos{170, 170};

constexpr float countDownHalfDuration = 0.4f;
constexpr float countDownScale = 1.3f;

void Play(SfxTypeID sound)
{
    AudioService::Instance->PlaySfx(sound);
}

// From 10 to 5 at progress 0.2 gives 9.
int LevelBetween(int from, int to, float progress)
{
    return RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), progress));
}

} // namespace

void ItemInfoPopup::OnFirstFrame()
{
    ItemController::Instance->OnItemInfoRequested.Subscribe(*this, [this](Item& item) { TryShow(item); });
    for (const Ref<Button>& exit : {closeButton, backgroundExitButton})
        exit->OnClick.Subscribe(*this, [this] { TryHide(); });
    putOnButton->OnClick.Subscribe(*this, &ItemInfoPopup::PutOnItem);
    takeOffButton->OnClick.Subscribe(*this, &ItemInfoPopup::TakeOffItem);
    upgradeButtonController->button->OnClick.Subscribe(*this, &ItemInfoPopup::UpgradeItemLevel);
    maximizeButtonController->button->OnClick.Subscribe(*this, &ItemInfoPopup::MaxoutItemLevel);
    rollbackButtonController->button->OnClick.Subscribe(*this, &ItemInfoPopup::RollbackItemLevel);
}

void ItemInfoPopup::TryShow(Item& item, bool forceShow)
{
    IsShowing = true;
    // Sharing ownership keeps the item alive while the popup refers to it. This comes before the
    // two fill-in calls, which both read currentItem.
    currentItem = item.shared_from_this();
    SetImmutableItemInfo();
    RefreshPanelInfo();
    // A forced show skips the sound and the transition.
    if (forceShow)
        return SetPresenceAtOnce(true);
    Play(SfxTypeID::PopupOpen);
    transition.Restart(*this, PlayTransitionAnimation(TransitionType::Appearance));
}

// The current item is kept, so PutOnItem can still use it after hiding.
void ItemInfoPopup::TryHide(bool forceHide)
{
    IsShowing = false;
    StopRollbackAnimation();
    maximizeButtonController->DisableButtonForced();
    if (forceHide)
        return SetPresenceAtOnce(false);
    Play(SfxTypeID::PopupClose);
    transition.Restart(*this, PlayTransitionAnimation(TransitionType::Disappearance));
}

void ItemInfoPopup::SetImmutableItemInfo() const
{
    const Item& item = *currentItem;
    const Tone tone = RarityTone(item.ItemRarity());
    itemNameText->text = item.DisplayName();
    itemNameText->look = LookOn(tone);
    itemRarityStripe->sprite = SpriteOf(Shape::Ribbon, tone);
    itemRarityText->text = fmt::format("{0} {1}", ToText(item.ItemRarity()), ToText(item.ItemType()));
    itemRarityText->color = RarityColorsContainer::GetRarityColor(item.ItemRarity());
    itemDescriptionText->text = item.itemConfig.itemDescription;

    tile.Show(item, false);
    itemRectTransform->SetAnchoredPosition({0, item.itemConfig.IsPet() ? 0 : itemIconLift});
    // The shine rests at the end of its path until an upgrade sends it across again.
    shineRectTransform->SetAnchoredPosition(shineFinalPos);
    backgroundPatternImage->sprite = ItemTypeIconContainer::GetItemTypePatternIcon(item.ItemType());
    blueprintIcon->sprite = BlueprintsData::GetBlueprintsSprite(item.ItemType());

    attributesViewsController->RefreshView(item.itemConfig.attributes, item.ItemRarity());
    attributesScroll->SetVerticalPosition(1);

    // Starts out disabled for a newly shown item; RefreshPanelInfo touches this button only when
    // asked to.
    maximizeButtonController->DisableButtonForced();
    // One of the two buttons is active at a time. They need no later refresh, because putting on
    // and taking off both close the popup.
    putOnButton->Object().SetActive(!item.IsEquipped());
    takeOffButton->Object().SetActive(item.IsEquipped());
}

void ItemInfoPopup::RefreshPanelInfo(bool refreshMaxButton) const
{
    const Item& item = *currentItem;
    const bool isAtMax = item.MaxLvlReached();
    if (refreshMaxButton)
        maximizeButtonController->SetComponentState(item.IsUpgradable(), true);
    upgradeButtonController->SetComponentState(item.IsUpgradable());
    upgradeButtonController->SetText(isAtMax ? "MAX LEVEL" : "UPGRADE");
    upgradeButtonController->SetActiveIcon(!isAtMax);
    rollbackButtonController->SetComponentState(item.ItemLevel() > 1);

    blueprintCountInfo->SetActive(!isAtMax);
    maxUpgradeInfo->SetActive(isAtMax);
    // The owned count turns red when it doesn't cover the next upgrade. At the maximum level the
    // text is still written, but its panel is inactive.
    const std::string count = item.HasEnoughBlueprints()
                                  ? std::to_string(CurrentBlueprintCount())
                                  : fmt::format("<color=red>{0}</color>", CurrentBlueprintCount());
    blueprintsCountText->text = fmt::format("{0}/{1}", count, item.UpgradePrice());

    ShowLevel(item.ItemLevel());
    for (size_t i = 0; i < stats.size(); ++i)
        stats[i]->UpdateStatsField(item, i);
}

int ItemInfoPopup::CurrentBlueprintCount() const
{
    return BlueprintsStorage::Instance->GetBlueprintCount(currentItem->ItemType());
}

void ItemInfoPopup::ShowLevel(int level) const
{
    itemLevelText->text = fmt::format("Lv. {0}/{1}", level, currentItem->MaxLvl());
}

void ItemInfoPopup::PutOnItem()
{
    TryHide();
    ItemController::Instance->TryEquipItem(*currentItem);
}

void ItemInfoPopup::TakeOffItem()
{
    Play(SfxTypeID::UnequipItem);
    ItemController::Instance->TryUnequipItem(*currentItem);
    TryHide();
}

// Level and price are read before BuyLevels changes them. A pulse that is already running is left
// to finish, so quick taps don't keep throwing it back to its start.
void ItemInfoPopup::UpgradeItemLevel()
{
    Play(SfxTypeID::UpgradeItem);
    BuyLevels(currentItem->ItemLevel() + 1, currentItem->UpgradePrice());
    if (!upgradeAnimation.IsRunning())
        upgradeAnimation.Restart(*this, PlayUpgradePulse());
}

void ItemInfoPopup::MaxoutItemLevel()
{
    Play(SfxTypeID::UpgradeItemMax);
    int level = currentItem->ItemLevel();
    int cost = 0;
    // Buys upgrades one by one while the sum still fits. At level 3 with prices 10, 12 and 15 and
    // 30 blueprints, it takes 10 and 22, stops before 37, and ends at level 5 for 22. The
    // increment comes after the price is read, so each step pays for the level it leaves. If
    // nothing fits, level and cost stay unchanged.
    while (level < currentItem->MaxLvl() && cost + currentItem->GetUpgradePrice(level) <= CurrentBlueprintCount())
        cost += currentItem->GetUpgradePrice(level++);
    BuyLevels(level, cost);
    upgradeAnimation.Restart(*this, PlayUpgradePulse());
}

void ItemInfoPopup::BuyLevels(int newLevel, int cost)
{
    // A running countdown would write its own numbers over the new level, so it ends before the
    // refresh.
    StopRollbackAnimation();
    BlueprintsStorage::Instance->DecreaseBlueprintCount(currentItem->ItemType(), cost);
    currentItem->MaxoutItemLevel(newLevel);
    RefreshPanelInfo(true);
}

// Level 1 has nothing to roll back. The other popup opens first, and this one then vanishes
// without sound or transition.
void ItemInfoPopup::RollbackItemLevel()
{
    if (currentItem->ItemLevel() <= 1)
        return;
    rollbackPopup->TryShow(*currentItem);
    TryHide(true);
}

// The transition is stopped before the values are set, or it would go on changing them. Scale and
// alpha are written out in full because it may have been interrupted halfway.
void ItemInfoPopup::SetPresenceAtOnce(bool isPresent)
{
    transition.Stop();
    canvas->SetEnabled(isPresent);
    window->SetLocalScale(1);
    popupCanvasGroup->alpha = isPresent ? 1 : 0;
    popupCanvasGroup->SetTouchable(isPresent);
}

Routine ItemInfoPopup::PlayTransitionAnimation(TransitionType type)
{
    // The canvas must be on for both directions, as a disappearing window is still drawn. It goes
    // off after the transition has ended.
    canvas->SetEnabled(true);
    co_await PopTransition(type, popupCanvasGroup, window, transitionDuration);
    canvas->SetEnabled(type == TransitionType::Appearance);
}

Routine ItemInfoPopup::PlayUpgradePulse()
{
    for (float progress : Steps(pulseDuration)) {
        // OutBack passes 1 before it settles, so the unclamped blend lets the icon grow beyond
        // full size. It starts at 0.65 and comes to rest at 1.
        itemRectTransform->SetLocalScale(
            LerpUnclamped(pulseStartScale, 1.0f, VTween::OutBack(progress, pulseOvershoot)));
        shineRectTransform->SetAnchoredPosition(Lerp(shineStartPos, shineFinalPos, progress));
        co_await NextFrame();
    }
}

void ItemInfoPopup::PlayRollbackAnimation(int previousItemLevel)
{
    levelTextAnimation.Restart(*this, CountLevelDown(previousItemLevel));
}

// Counts down in two halves while the text grows to 1.3 and shrinks back. From level 9 the halfway
// mark is 4 by integer division, so the first half runs from 9 to 4 and the second from 4 to 1.
Routine ItemInfoPopup::CountLevelDown(int previousItemLevel)
{
    const int halfway = previousItemLevel / 2;
    for (float progress : Phase(countDownHalfDuration)) {
        ShowLevel(LevelBetween(previousItemLevel, halfway, progress));
        itemLevelText->GetTransform().SetLocalScale(Lerp(1.0f, countDownScale, progress));
        co_await NextFrame();
    }
    // The halfway mark shows the level alone, for a frame.
    itemLevelText->text = fmt::format("Lv. {0}", halfway);
    itemLevelText->GetTransform().SetLocalScale(countDownScale);
    co_await NextFrame();
    for (float progress : Steps(countDownHalfDuration)) {
        ShowLevel(LevelBetween(halfway, 1, progress));
        itemLevelText->GetTransform().SetLocalScale(Lerp(countDownScale, 1.0f, progress));
        co_await NextFrame();
    }
}

// Stopping can leave the text enlarged, so the scale is reset here. The number is not, and a
// caller that stays open has to write it again, as BuyLevels does through RefreshPanelInfo.
void ItemInfoPopup::StopRollbackAnimation()
{
    levelTextAnimation.Stop();
    itemLevelText->GetTransform().SetLocalScale(1);
}

} // namespace sawline
