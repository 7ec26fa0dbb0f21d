/*
 * Plays the entrance of the win screen as one chain of routines. PlayAppearenceAnimation hides
 * every part, then Appear brings in ribbon, train and background together, followed one by one by
 * the level name, the reward title, each reward, the button and a shine across the train. Each
 * step awaits the one before.
 */
#include "ui/win/WinPanelAnimator.h"

#include "core/audio/AudioService.h"
#include "core/motion/Progress.h"
#include "core/motion/VTween.h"
#include "ui/panels/PopTransition.h"

namespace sawline {

namespace {

constexpr float flyInDuration = 0.75f;
constexpr float popInDuration = 0.2f;
constexpr float shineDuration = 0.6f;
constexpr float overshoot = 2;

// Pops and fades a part in, and accepts touches only once that is done. The handles are taken by
// value, since the routine goes on after the call that made it.
Routine Reveal(Ref<CanvasGroup> group, Ref<Transform> scaled, float (*fade)(float) = VTween::OutQuart)
{
    co_await PopAndFadeIn(group, scaled, {popInDuration, overshoot, fade});
    WinPanelAnimator::SetActiveCanvasGroup(*group, true);
}

} // namespace

void WinPanelAnimator::PlayAppearenceAnimation()
{
    // The reward views must already be in place: one added later would be neither hidden here nor
    // popped in.
    rewards = rewardsContent->AllInChildren<LevelRewardView>();
    for (const Ref<CanvasGroup>& group : {backgroundCanvasGroup, levelCompleteGroup, claimButtonGroup, rewardGroup})
        SetActiveCanvasGroup(*group, false);
    rewardsContent->SetActive(false);
    for (const LevelRewardView* view : rewards)
        view->Object().SetActive(false);
    StartRoutine(Appear());
}

// Ties visibility to touch, so that a group at zero alpha does not take presses.
void WinPanelAnimator::SetActiveCanvasGroup(CanvasGroup& group, bool isActive)
{
    group.alpha = isActive ? 1 : 0;
    group.SetTouchable(isActive);
}

// With three rewards the button is fully in after about 1.95 seconds: 0.75 to fly in, then six
// pops of 0.2 each.
Routine WinPanelAnimator::Appear()
{
    co_await FlyIn();
    AudioService::Instance->PlaySfx(SfxTypeID::MultipleMergedItemAppear);
    co_await Reveal(levelCompleteGroup, levelCompleteGroup->GetTransform());
    AudioService::Instance->PlaySfx(SfxTypeID::MultipleMergedItemAppear);
    co_await Reveal(rewardGroup, rewardTextTransform);

    rewardsContent->SetActive(true);
    for (const LevelRewardView* view : rewards) {
        view->Object().SetActive(true);
        view->Vfx->Play();
        AudioService::Instance->PlaySfx(SfxTypeID::x10LootboxItemPlacement);
        co_await Reveal(view->CanvasGroup, view->GetTransform(), VTween::OutQuint);
    }

    co_await Reveal(claimButtonGroup, claimButtonGroup->GetTransform());
    co_await SweepShine();
}

Routine WinPanelAnimator::FlyIn()
{
    for (float time : Phase(flyInDuration)) {
        // OutBack runs past 1 before it settles, so a clamped Lerp would cut off the ribbon's
        // bounce below its resting place.
        congratsRibbon->SetAnchoredPosition(
            LerpUnclamped(ribbonStartPosition, ribbonFinishPosition, VTween::OutBack(time, overshoot)));
        trainIcon->SetAnchoredPosition(Lerp(trainStartPosition, trainFinishPosition, VTween::OutExpo(time)));
        backgroundCanvasGroup->alpha = VTween::OutQuart(time);
        co_await NextFrame();
    }
    // Set outright, so that the resting places do not depend on where the last frame fell.
    congratsRibbon->SetAnchoredPosition(ribbonFinishPosition);
    trainIcon->SetAnchoredPosition(trainFinishPosition);
    SetActiveCanvasGroup(*backgroundCanvasGroup, true);
}

// Runs last, when the train is at rest, and switches the line off again so that it does not linger
// at the end of its path.
Routine WinPanelAnimator::SweepShine()
{
    trainShineLine->Object().SetActive(true);
    for (float time : Phase(shineDuration)) {
        trainShineLine->SetAnchoredPosition(
            Lerp(trainShineStartPosition, trainShineFinishPosition, VTween::OutSine(time)));
        co_await NextFrame();
    }
    trainShineLine->Object().SetActive(false);
}

} // namespace sawline
