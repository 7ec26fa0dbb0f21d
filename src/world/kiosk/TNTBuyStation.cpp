/*
 * Runs the kiosk's offer as a state machine with a locked, an offer and a cooldown state, and
 * opens the popup when the player lets go of the screen during a pass. The timed states and the
 * reward calls only set flags; the transitions read them when OnFrame updates the machine.
 * Entering and leaving the offer asks the base class to show or hide the building, and the appear
 * and disappear overrides hand that on to the visual.
 */
#include "world/kiosk/TNTBuyStation.h"

#include "core/input/InputService.h"
#include "core/motion/Progress.h"
#include "core/scenes/PauseManager.h"
#include "engine/math/Random.h"
#include "progression/features/FeaturesUnlocker.h"
#include "targeting/ads/ADS.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "ui/tnt/TNTPopUp.h"
#include "world/kiosk/KioskVisual.h"
#include "world/kiosk/Seller.h"
#include "world/kiosk/TNTDistributor.h"

namespace sawline {

// The offer gets callbacks for entry, progress and exit. The cooldown clears isRewardReceived on
// entry, so one reward cannot send lockedState into a second cooldown. Both count as finished only
// once progress has gone past 1.
TNTBuyStation::TNTBuyStation()
    : offerState(
          offerDuration, [this] { EnterOfferState(); }, [this](float progress) { UpdateOfferState(progress); },
          [this] { ExitOfferState(); }),
      cooldownState(
          cooldownDuration, [this] { isRewardReceived = false; },
          [this](float progress) { isCooldownFinished = progress > 1; }, {})
{
    isVisibleByDefault = false;
}

bool TNTBuyStation::IsDisplayable()
{
    return FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::TNT);
}

// Needs tntPopUp, which BuildTNTBuyStation does not set.
PopUpState TNTBuyStation::PopUpState() const
{
    return tntPopUp->State();
}

void TNTBuyStation::OnFirstFrame()
{
    InputService::Instance->OnUpdated.Subscribe(*this, &TNTBuyStation::OnInputUpdate);
    AddTransitions();
    StartTask(EnterInitialState());
}

const std::type_info& TNTBuyStation::InteractionSenderType() const
{
    return typeid(Locomotive);
}

// Each new pass may open the popup once more.
void TNTBuyStation::HandleOnTriggerEnter(BaseTrackUser&, bool)
{
    isInteracted = false;
    visual->seller->PlayWaveAnimation();
}

void TNTBuyStation::HandleOnTriggerExit(BaseTrackUser&, bool)
{
    if (!isInteracted)
        ++MissedInteractionsCount;
}

void TNTBuyStation::OnInputUpdate()
{
    if (!IsOffers() || !IsVisible() || isInteracted || !IsInteracting() || InputService::Instance->IsReceivingInput())
        return;
    if (PopUpState() == PopUpState::Open || TrainMovementController::Instance->IsAutoMovementEnabled())
        return;
    // The offer waits while a full screen is open, such as the shop that it has led to.
    if (PauseManager::Instance->IsPaused)
        return;
    // Set before the popup is shown, so later input updates in the same pass stop at the first
    // check.
    isInteracted = true;
    tntPopUp->ShowPopUp(isInTutorial);
}

void TNTBuyStation::AppearWithAnimation()
{
    visual->Appear(isInTutorial);
}

void TNTBuyStation::AppearWithoutAnimation()
{
    visual->SetShown(true);
}

void TNTBuyStation::DisappearWithAnimation()
{
    visual->Disappear();
}

void TNTBuyStation::DisappearWithoutAnimation()
{
    visual->SetShown(false);
}

void TNTBuyStation::AddTransitions()
{
    StateMachine& machine = stateMachine;
    machine.AddStates(lockedState, offerState, cooldownState);
    machine.AddTransition(lockedState, offerState,
                          [this] { return isInTutorial || (IsDisplayable() && ADS::CanShowRewardedAd()); });
    // Catches a reward that arrives after the offer has already fallen back to lockedState, for
    // instance because no further ad was ready. It still has to be followed by a cooldown.
    machine.AddTransition(lockedState, cooldownState, [this] { return IsDisplayable() && isRewardReceived; });
    // The tutorial blocks both ways out of the offer, so it stays until SetTutorialState(false),
    // whatever the flags say.
    machine.AddTransition(offerState, cooldownState,
                          [this] { return (isOfferFinished || isRewardRequested) && !isInTutorial; });
    machine.AddTransition(offerState, lockedState, [this] { return !ADS::CanShowRewardedAd() && !isInTutorial; });
    // With no ad ready only this transition can fire after a cooldown, and with an ad ready and
    // the feature unlocked only the next one.
    machine.AddTransition(cooldownState, lockedState,
                          [this] { return isCooldownFinished && (!IsDisplayable() || !ADS::CanShowRewardedAd()); });
    machine.AddTransition(cooldownState, offerState, [this] { return isCooldownFinished && ADS::CanShowRewardedAd(); });
}

Routine TNTBuyStation::EnterInitialState()
{
    // An unlocked kiosk waits for a random time between 60 and 120, half to all of a cooldown. The
    // tutorial cuts the wait short. The conditions are asked afresh afterwards, since an ad may
    // have become ready meanwhile.
    if (IsDisplayable())
        for ([[maybe_unused]] float progress : Steps(Random::Range(cooldownDuration / 2, cooldownDuration))) {
            if (isInTutorial)
                break;
            co_await NextFrame();
        }

    if (IsDisplayable() && (isInTutorial || ADS::CanShowRewardedAd()))
        stateMachine.EnterState(offerState);
    else
        stateMachine.EnterState(lockedState);
}

void TNTBuyStation::EnterOfferState()
{
    // Both flags can still be true from the last round, and isOfferFinished even starts out true.
    // Left alone, they would end the new offer at once.
    isRewardRequested = false;
    isOfferFinished = false;
    ShowRequest(true);
}

void TNTBuyStation::UpdateOfferState(float progress)
{
    // Progress can pass 1, so it is clamped to keep the countdown from going below zero. At 0.25
    // it shows 180 - 45 = 135.
    if (!isInTutorial)
        visual->ShowTimeLeft(RoundToInt(offerDuration - Clamp01(progress) * offerDuration));
    isOfferFinished = progress > 1;
}

void TNTBuyStation::ExitOfferState()
{
    // Cleared on the way out, or the result of the previous cooldown would end the next one
    // immediately.
    isCooldownFinished = false;
    isOfferFinished = true;
    // One that never found a place has nothing to wave goodbye with.
    Hide(IsVisible() && !isRewardRequested);
}

TNTBuyStation& BuildTNTBuyStation(SceneObject& parent, Vec2Int insideCell)
{
    auto& kiosk = parent.AddChildWith<TNTBuyStation>("TNTBuyStation");
    kiosk.originCoords = insideCell;
    kiosk.GetTransform().SetForward(Axis::right);
    kiosk.visual = BuildKioskVisual(kiosk);
    kiosk.Object().Add<TNTDistributor>(kiosk);
    return kiosk;
}

} // namespace sawline
