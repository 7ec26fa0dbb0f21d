/*
 * Decides when an interstitial may appear and pays out rewarded ads, using one AdChannel for each
 * kind. An offered interstitial must pass the checks in TryShowInterstitial and reserve a loaded
 * ad; then a countdown either completes and shows it or breaks and drops it. OnFrame runs down the
 * interval and the stored grace period. A reward's callback waits in cachedRewardAction until its
 * ad is hidden or fails to display.
 */
#include "targeting/ads/ADS.h"

#include "core/config/GameConfig.h"
#include "engine/platform/Platform.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/startup/FirebaseManager.h"
#include "ui/hud/AdWarning.h"

namespace sawline {

namespace {

constexpr auto adDelayKey = "adDelayKey";
constexpr auto interstitialsCountKey = "interstitialsCount";
constexpr auto rewardsCountKey = "rewardsCount";

void InitializeSdk(IAdMediation& sdk)
{
    const GameConfig& gameConfig = Config<GameConfig>();
    const bool logs = std::ranges::count(gameConfig.ActiveLogCategories, LogCategory::SDK) > 0;
    // The parameter switches logs off, so the flag is passed inverted.
    sdk.SetExtraParameter("disable_all_logs", logs ? "false" : "true");
    sdk.Initialize([&] {
        if (gameConfig.AddMediationDebugger)
            sdk.ShowMediationDebugger();
    });
}

} // namespace

void ADS::TryShowInterstitial(std::string_view placement)
{
    if (AdDelay() > 0 || !IsInterstitialEnabled() || isAdWarningActive || interstitialTimer >= 0)
        return;
    if (!interstitial.TryReserve(placement)) {
        // With no ad loaded, the next attempt waits a whole interval, so repeated offers do not
        // each report a miss.
        RestartInterstitialTimer();
        return;
    }
    // The timer stays below 0 during the countdown, so this flag is what turns away a second
    // offer.
    isAdWarningActive = true;
    adWarning->Display(
        Config<AdsConfig>().adWarningDuration, [this] { return IsAdWarningPaused(); },
        [this] { return IsAdWarningRequiresBreak(); }, [this] { OnAdWarningBreak(); },
        [this] { OnAdWarningComplete(); });
}

void ADS::TryShowRewardedAd(std::string_view placement, std::function<void()> callback)
{
    // Without a loaded ad the callback is dropped and never runs.
    if (!rewarded.TryReserve(placement))
        return;
    // Stored before the ad is shown, so that the hidden and failure handlers find it. While it is
    // set, IsAdWarningRequiresBreak also asks a running countdown to break.
    cachedRewardAction = std::move(callback);
    rewarded.Show();
}

bool ADS::IsInterstitialEnabled() const
{
    if (interstitialsState == InterstitialsState::Default)
        return IsInterstitialEnabledBaseCondition();
    return interstitialsState == InterstitialsState::EnabledForced;
}

bool ADS::IsInterstitialDisabledRemotely()
{
    return FirebaseManager::Instance && FirebaseManager::Instance->IsAdsDisabledRemotely();
}

void ADS::SetInterstitialsState(InterstitialsState value)
{
    interstitialsState = value;
    OnInterstitialsStateChanged.Raise();
}

float ADS::AdDelay()
{
    const float wholeDelay = Config<AdsConfig>().adDelay;
    // An installation with nothing stored starts with the whole delay. The minimum lets a
    // shortened setting reach old installations: with 90 stored and 60 configured, 60 remain.
    return std::min(Platform::Prefs().GetFloat(adDelayKey, wholeDelay), wholeDelay);
}

void ADS::SetAdDelay(float seconds)
{
    Platform::Prefs().SetFloat(adDelayKey, seconds);
}

int ADS::InterstitialsCount()
{
    return Platform::Prefs().GetInt(interstitialsCountKey);
}

int ADS::RewardsCount()
{
    return Platform::Prefs().GetInt(rewardsCountKey);
}

void ADS::OnCreate()
{
    // The first interstitial also waits a full interval, besides the grace period.
    RestartInterstitialTimer();
    IAdMediation& sdk = *Sdks::Shared().adMediation;
    if (!sdk.IsInitialized())
        InitializeSdk(sdk);

    interstitial.Open(*this);
    sdk.Callbacks(AdType::Interstitial).OnHidden.Subscribe(*this, &ADS::OnInterstitialHidden);

    rewarded.Open(*this);
    AdCallbacks& rewardedCallbacks = sdk.Callbacks(AdType::Rewarded);
    rewardedCallbacks.OnDisplayed.Subscribe(*this, [this] { OnRewardedAdDisplayed.Raise(); });
    rewardedCallbacks.OnDisplayFailed.Subscribe(*this, &ADS::OnRewardedAdDisplayFailed);
    rewardedCallbacks.OnHidden.Subscribe(*this, &ADS::OnRewardedAdHidden);
}

void ADS::OnFrame()
{
    // The timer stops at its first value below 0, which is the state that TryShowInterstitial
    // waits for.
    if (interstitialTimer >= 0)
        interstitialTimer -= Time::Delta();
    // What is left is stored each frame, so the grace period continues in the next session. The
    // last step may store a value of 0 or less, which ends the countdown.
    if (const float delay = AdDelay(); delay > 0)
        SetAdDelay(delay - Time::Delta());
}

void ADS::RestartInterstitialTimer()
{
    interstitialTimer = Config<AdsConfig>().interstitialInterval;
}

void ADS::OnAdWarningComplete()
{
    isAdWarningActive = false;
    interstitial.Show();
    RestartInterstitialTimer();
    OnInterstitialDisplayed.Raise();
}

void ADS::OnAdWarningBreak()
{
    isAdWarningActive = false;
    RestartInterstitialTimer();
}

void ADS::OnInterstitialHidden()
{
    // Counted on closing, so an interstitial that fails to display does not add to the count.
    Platform::Prefs().Increment(interstitialsCountKey);
}

void ADS::OnRewardedAdDisplayFailed()
{
    cachedRewardAction = nullptr;
    OnRewardedAdFailedToDisplay.Raise();
}

void ADS::OnRewardedAdHidden()
{
    // The member is emptied before the reward runs, so a reward that requests another ad can store
    // a new callback without losing it here.
    const std::function<void()> reward = std::exchange(cachedRewardAction, nullptr);
    if (rewarded.IsAdWatched()) {
        Platform::Prefs().Increment(rewardsCountKey);
        // A watched rewarded ad also buys the player a full interval without interstitials.
        RestartInterstitialTimer();
        if (reward)
            Guarded("an ad's reward", reward);
    }
    // Raised whether or not the reward was earned, after any reward has run.
    OnRewardAdHiddenEvent.Raise();
}

void BuildAds(SceneObject& system)
{
    // OnCreate does not use the banner, so it can be assigned after the component is added.
    system.Add<ADS>().adWarning = BuildAdWarning(system);
}

} // namespace sawline
