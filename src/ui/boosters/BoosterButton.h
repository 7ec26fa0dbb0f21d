#pragma once

#include "ui/kit/ThemedButton.h"

namespace sawline {

class BoosterVisualsContainer;
class NetworkDemandingUI;
class UIScaleAnimation;

// A booster's round button: what it gives, what it costs, and how long its offer or its boost still lasts.
class BoosterButton : public Component {
public:
    Ref<ThemedButton> button;
    Ref<NetworkDemandingUI> networkDemandingUI;
    Ref<UIImage> TimerImage; // the ring of an offer
    Ref<Text> RewardField;
    Ref<Text> DurationField;
    Ref<Text> TimerField;
    Ref<SceneObject> boostRays;

    // The price: at most one of these shows.
    Ref<SceneObject> boosterFreeText;
    Ref<SceneObject> skipItContent;
    Ref<SceneObject> adsContent;

    Ref<UIScaleAnimation> pingPongAnimation;
    Ref<UIScaleAnimation> activateAnimation;

    void SetContinuousState(bool value);

    // Shows the price, unless it has been paid.
    void SetActiveTextAndIcon(bool CanUseFree) const;

    // The look of a continuous booster, before and during its boost.
    void ShowBoost(bool isBoostActive) const;

    // When it is offered, and when it is paid.
    void PlayPingPongAnimation(bool CanUseFree);
    void PlayActivateAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ValidateSkipItAmount() const;
    void UpdateTicketIcon(int currency) const;
    void DisableIcons() const;
    void StopPulses() const;

    bool isContinuous = false;
    bool isBoosterActive = false;
};

// It starts inactive. The name is the one that playtest scripts tap.
BoosterButton& AddBoosterButton(BoosterVisualsContainer& column, std::string name, Sprite icon);

} // namespace sawline
