/*
 * Runs a booster through its locked, offer, active and cooldown states. Clicks, ad callbacks and
 * outside calls mostly just set flags, which the transitions read on a later frame update. Payment
 * starts the effect at once, while the move to the active state follows with the next update;
 * leaving that state ends the effect. The shared keeper and the availability of an ad decide when
 * a normal offer may begin, and a free one passes both by.
 */
#include "progression/boosters/BoosterExtended.h"

#include "core/helpers/Delays.h"
#include "core/text/TimeTexts.h"
#include "engine/math/Random.h"
#include "items/shop/redirects/SkipItPopups.h"
#include "persistence/wallet/Inventory.h"
#include "progression/boosters/BoostersConfig.h"
#include "progression/boosters/BoostersStateKeeper.h"
#include "targeting/ads/ADS.h"
#include "targeting/prompts/OfflineBlocker.h"
#include "ui/boosters/BoosterButton.h"

namespace sawline {

namespace {

// The share of the ring that shows as an offer starts, and as it ends.
constexpr float fullRing = 0.93f;
constexpr float emptyRing = 0.05f;

} // namespace

// The durations are read from the config once, here. The callbacks hold this object's address, so
// it must stay where it is.
BoosterExtended::BoosterExtended(Effect effect)
    : continuous(effect == Effect::Continuous),
      lockedState([this] { Hide(); }),
      offerState(
          Config<BoostersConfig>().OfferDuration, [this] { EnterOffer(); },
          [this](float progress) { UpdateOffer(progress); }, [this] { ExitOffer(); }),
      activeState(
          Config<BoostersConfig>().BoostDuration, [this] { EnterActive(); },
          [this](float progress) { UpdateActive(progress); }, [this] { ExitActive(); }),
      cooldownState(
          Config<BoostersConfig>().CooldownDuration, [this] { Hide(); },
          [this](float progress) { isCooldownFinished = progress > 1; }, {})
{
}

void BoosterExtended::OnFirstFrame()
{
    Booster::OnFirstFrame();
    boosterButton->SetContinuousState(continuous);
    // The transitions must be in place before the first state is entered.
    AddTransitions();
    StartFirstOffer();
}

void BoosterExtended::OnFrame()
{
    if (OfflineBlocker::IsEnabled())
        return;
    TryUpdate();
    stateMachine.Update();
}

void BoosterExtended::TryActivateBooster()
{
    // Ignores a click outside an offer, one that comes after payment but before the active state,
    // and one made while an ad asked for by any booster is still pending.
    if (!IsOffered() || isRewardWatched || boostersStateKeeper->IsReceivingBooster)
        return;
    // A free offer costs nothing, and a skip-it goes before an ad: with 2 in the inventory, one is
    // spent and no ad is shown.
    if (IsOfferFree)
        OnRewardedDisplayed();
    else if (Inventory::Shared().skipits.Value() > 0)
        ActivateBoosterWithSkipits();
    else if (SkipItOfferPopup::IsDue())
        SkipItOfferPopup::Instance->Show({}, [this] { TryShowRewardedAd(); });
    else
        TryShowRewardedAd();
}

void BoosterExtended::ActivateBoosterWithSkipits()
{
    Inventory::Shared().skipits.Add(-1, AnalyticsEvent());
    OnRewardedDisplayed();
}

void BoosterExtended::TryShowRewardedAd()
{
    // Only the events of an ad clear this, so it must not be set when none will come.
    boostersStateKeeper->IsReceivingBooster = ADS::CanShowRewardedAd();
    // The booster may be gone by the time the ad calls back, so the reference is checked first.
    ADS::Instance->TryShowRewardedAd(AnalyticsEvent(), [self = Ref(*this)] {
        if (self)
            self->OnRewardedDisplayed();
    });
}

void BoosterExtended::OnRewardedDisplayed()
{
    isRewardWatched = true;
    // Set before the active state is entered, as that state would otherwise be left for the
    // cooldown right away.
    isBoostActive = true;
    // Left set, it would keep calling for the offer state.
    IsOfferFree = false;
    boosterButton->PlayActivateAnimation();
    ActivateBooster();
}

void BoosterExtended::AddTransitions()
{
    const auto mayOffer = [this] { return ADS::CanShowRewardedAd() && boostersStateKeeper->IsOfferStateAvailable(); };
    // The keeper's pause and its button limit are left out on purpose: a booster held up by those
    // alone stays in cooldown until its turn comes.
    const auto isHeldBack = [this] {
        return !ADS::CanShowRewardedAd() || boostersStateKeeper->isBoosterTutorialEnabled;
    };

    StateMachine& machine = stateMachine;
    machine.AddStates(lockedState, offerState, activeState, cooldownState);
    machine.AddAnyTransition(offerState, [this] { return IsOfferFree; });
    // The offer may have run out, or lost its ad, while the player was paying.
    machine.AddAnyTransition(activeState, [this] { return isRewardWatched; });
    // The two conditions are locals of this method, so the stored lambdas take copies of them.
    machine.AddTransition(lockedState, offerState, [=, this] { return mayOffer() && IsDisplayable(); });
    machine.AddTransition(offerState, cooldownState, [this] { return isOfferFinished; });
    machine.AddTransition(offerState, lockedState, [] { return !ADS::CanShowRewardedAd(); });
    machine.AddTransition(activeState, cooldownState, [this] { return !isBoostActive; });
    machine.AddTransition(cooldownState, lockedState,
                          [=, this] { return !IsDisplayable() || (isCooldownFinished && isHeldBack()); });
    // A skip drops the waiting time but not the other conditions for an offer.
    machine.AddTransition(cooldownState, offerState,
                          [=, this] { return (hasSkipCooldown || isCooldownFinished) && mayOffer(); });
}

// One that is due from the start of the level waits a while, and then does not ask the keeper.
void BoosterExtended::StartFirstOffer()
{
    if (!IsDisplayable() || !ADS::CanShowRewardedAd())
        return stateMachine.EnterState(lockedState);
    // With a cooldown of 60 seconds the first offer comes after 30 to 60.
    const float longest = cooldownState.duration;
    firstOffer.Restart(
        *this, AfterDelay(Random::Range(longest / 2, longest), [this] { stateMachine.EnterState(offerState); }));
}

void BoosterExtended::EnterOffer()
{
    // A free offer can arrive during the first wait, and the delayed one must not follow it.
    firstOffer.Stop();
    hasSkipCooldown = false;
    isOfferFinished = false;
    // Starts the pause that holds back the other boosters, also for offers that never asked the
    // keeper.
    boostersStateKeeper->OnBoosterEnterOfferState();
    Show();
    boosterButton->PlayPingPongAnimation(IsOfferFree);
    UpdateExtendedGraphics();
}

void BoosterExtended::UpdateOffer(float progress)
{
    isOfferFinished = progress > 1;
    // Halfway through, the ring shows 0.93 - 0.88 * 0.5 = 0.49. A free offer shows no ring.
    boosterButton->TimerImage->fillAmount = IsOfferFree ? 0 : Lerp(fullRing, emptyRing, progress);
}

void BoosterExtended::ExitOffer()
{
    isOfferFinished = true;
    // A value left from the previous cooldown would end the next one at once.
    isCooldownFinished = false;
}

void BoosterExtended::EnterActive()
{
    // Must be cleared here, or the transition from any state would go on asking for the active
    // one, and clicks would stay blocked.
    isRewardWatched = false;
    if (!continuous)
        return;
    // The offer may have ended and hidden the button while the ad was running.
    if (!IsVisible())
        ShowWithoutAnimation();
    UpdateExtendedGraphics();
}

void BoosterExtended::UpdateActive(float progress)
{
    // Rounds up, so 0.3 seconds left still reads as 1. A one-shot booster takes the other branch
    // on its first update and goes on to its cooldown.
    if (continuous && progress <= 1)
        boosterButton->TimerField->text =
            Helpers::SecondsToTimerFormat(CeilToInt((1 - progress) * activeState.duration));
    else
        isBoostActive = false;
}

void BoosterExtended::ExitActive()
{
    // A free offer pushed during the boost also leads out of this state, with the flag still set.
    isBoostActive = false;
    isCooldownFinished = false;
    DeactivateBooster();
}

void BoosterExtended::UpdateExtendedGraphics() const
{
    if (continuous)
        boosterButton->ShowBoost(isBoostActive);
    boosterButton->SetActiveTextAndIcon(IsOfferFree);
}

} // namespace sawline
