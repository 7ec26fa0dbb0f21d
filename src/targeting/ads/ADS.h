#pragma once

#include "engine/assets/Describe.h"
#include "engine/scene/Singleton.h"
#include "targeting/ads/AdChannel.h"

namespace sawline {

struct AdsConfig {
    static constexpr auto file = "config/targeting/AdsConfig.json";

    float adDelay = 0; // the seconds of play before an installation's first interstitial
    float interstitialInterval = 0;
    int adWarningDuration = 0;
};
BOOST_DESCRIBE_STRUCT(AdsConfig, (), (adDelay, interstitialInterval, adWarningDuration))

class AdWarning;

enum class InterstitialsState { Default, EnabledForced, DisabledForced };

// The game's one way to ads. It paces the interstitials, and shows rewarded ads on request.
class ADS : public KeptSingleton<ADS> {
public:
    Ref<AdWarning> adWarning;

    // Placements are named in AnalyticsEventsLibrary. An offer of an interstitial mostly comes to nothing.
    void TryShowInterstitial(std::string_view placement);
    // The callback runs after the ad has closed, and only if the reward was earned.
    void TryShowRewardedAd(std::string_view placement, std::function<void()> callback);

    bool IsRewardedAdReady() const { return rewarded.IsReady(); }
    static bool CanShowRewardedAd() { return Instance && Instance->IsRewardedAdReady(); } // also before the ads start
    bool IsInterstitialReady() const { return interstitial.IsReady(); }
    static constexpr bool IsRewardedEnabled() { return true; }
    bool IsInterstitialEnabled() const;
    static bool IsInterstitialEnabledBaseCondition() { return !IsInterstitialDisabledRemotely(); }
    static bool IsInterstitialDisabledRemotely();

    InterstitialsState GetInterstitialsState() const { return interstitialsState; }
    void SetInterstitialsState(InterstitialsState value);

    // The seconds until the next interstitial may be offered; below 0 once it may.
    float InterstitialTimer() const { return interstitialTimer; }
    // The countdown before an interstitial.
    bool IsAdWarningActive() const { return isAdWarningActive; }
    bool IsAdWarningPaused() const { return interstitialsState == InterstitialsState::DisabledForced; }
    bool IsAdWarningRequiresBreak() const { return !IsInterstitialEnabledBaseCondition() || cachedRewardAction; }

    // These are kept in the preferences. The delay is what is left of the installation's grace period.
    static float AdDelay();
    static void SetAdDelay(float seconds);
    static int InterstitialsCount();
    static int RewardsCount();

    Event<> OnInterstitialDisplayed;
    Event<> OnRewardedAdDisplayed;
    Event<> OnRewardedAdFailedToDisplay;
    Event<> OnRewardAdHiddenEvent;
    Event<> OnInterstitialsStateChanged;
    Event<> OnDestroyed;

private:
    int Priority() const override { return -100; }
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { OnDestroyed.Raise(); }

    void RestartInterstitialTimer();
    void OnAdWarningComplete();
    void OnAdWarningBreak();
    void OnInterstitialHidden();
    void OnRewardedAdDisplayFailed();
    void OnRewardedAdHidden();

    AdChannel interstitial{AdType::Interstitial};
    AdChannel rewarded{AdType::Rewarded};
    InterstitialsState interstitialsState = InterstitialsState::Default;
    float interstitialTimer = 0;
    bool isAdWarningActive = false;
    std::function<void()> cachedRewardAction; // of the rewarded ad that is being shown
};

// The controller with its countdown banner.
void BuildAds(SceneObject& system);

} // namespace sawline
