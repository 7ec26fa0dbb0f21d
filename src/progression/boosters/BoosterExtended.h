#pragma once

#include "core/states/OfferStates.h"
#include "core/states/StateMachine.h"
#include "progression/boosters/Booster.h"

namespace sawline {

namespace Boosters {

class ActiveState : public StateContinuous {
public:
    using StateContinuous::StateContinuous;
};

} // namespace Boosters

// The life of a booster: it is offered for a while, paid with a skip-it or an ad, works, cools down and is offered
// again. Its timers stand still while the game is paused.
class BoosterExtended : public Booster {
public:
    enum class Effect { Continuous, OneShot };

    explicit BoosterExtended(Effect effect);

    bool IsOffered() const { return stateMachine.IsStateActive<OfferState>(); }
    bool IsBoostActivated() const { return isBoostActive; }

    // Does nothing outside the cooldown.
    void SkipCooldown() { hasSkipCooldown |= stateMachine.IsStateActive<CooldownState>(); }

    // Offers it at once and without a price, until it is taken.
    void PushFreeOffer() { IsOfferFree = true; }
    void StopActiveState() { isBoostActive = false; }

protected:
    void OnFirstFrame() override;

    // The placement of its ad, and the source of a skip-it spent on it.
    virtual std::string AnalyticsEvent() const = 0;
    virtual void ActivateBooster() = 0;
    virtual void DeactivateBooster() {}

private:
    void OnFrame() override;
    bool IsConnectionLossIgnored() const override { return IsOffered() && IsOfferFree; }

    // Paying.
    void TryActivateBooster() override;
    void ActivateBoosterWithSkipits();
    void TryShowRewardedAd();
    void OnRewardedDisplayed();

    void AddTransitions();
    void StartFirstOffer();
    void EnterOffer();
    void UpdateOffer(float progress);
    void ExitOffer();
    void EnterActive();
    void UpdateActive(float progress);
    void ExitActive();
    void UpdateExtendedGraphics() const;

    const bool continuous;
    StateMachine stateMachine{true};
    LockedState lockedState;
    OfferState offerState;
    Boosters::ActiveState activeState;
    CooldownState cooldownState;
    RoutineSlot firstOffer;

    bool isBoostActive = false;
    bool isOfferFinished = false;
    bool isRewardWatched = false; // paid, and not yet in the active state
    bool isCooldownFinished = false;
    bool hasSkipCooldown = false;
    bool IsOfferFree = false;
};

} // namespace sawline
