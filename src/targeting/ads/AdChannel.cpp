/*
 * Carries one kind of ad through its cycle of loading, reserving, showing and loading again. Open
 * subscribes to the SDK's callbacks and starts the first load; after that, a hidden ad, a failed
 * display or a failed load leads to the next one. TryReserve must come before Show, which reports
 * the placement noted there.
 */
#include "targeting/ads/AdChannel.h"

#include "core/config/ServicesConfig.h"
#include "core/helpers/Delays.h"
#include "core/network/BackOff.h"
#include "targeting/sdks/Sdks.h"

namespace sawline {

namespace {

IAdMediation& Sdk()
{
    return *Sdks::Shared().adMediation;
}

} // namespace

void AdChannel::Open(Component& owner)
{
    AdCallbacks& callbacks = Sdk().Callbacks(type);
    callbacks.OnLoaded.Subscribe(owner, [this] { retryAttempts = 0; });
    // The count rises before use, so the first failure waits BackOffSeconds(1) and the second
    // BackOffSeconds(2). A successful load starts the count again.
    callbacks.OnLoadFailed.Subscribe(
        owner, [this, &owner] { CallWithDelay(owner, BackOffSeconds(++retryAttempts), [this] { Load(); }); });

    // An interstitial pays no reward, so being displayed is what counts as watched.
    Event<>& onWatched = type == AdType::Rewarded ? callbacks.OnRewardReceived : callbacks.OnDisplayed;
    onWatched.Subscribe(owner, [this] { isAdWatched = true; });
    callbacks.OnClicked.Subscribe(owner, [this] { isAdClicked = true; });
    callbacks.OnRevenuePaid.Subscribe(owner, [this](const AdInfo& adInfo) {
        // The marker for unknown revenue is not an amount and must not be reported as one.
        if (adInfo.revenue != AdInfo::unknownRevenue)
            AnalyticsHandler::ReportAdRevenue(UnitID(), adInfo);
    });

    callbacks.OnDisplayFailed.Subscribe(owner, [this] {
        Load();
        AnalyticsHandler::ReportAdFailedToDisplay(type, cachedPlacement);
    });
    callbacks.OnHidden.Subscribe(owner, [this] {
        // The flags are cleared only in Show, so the status still describes the ad that has just
        // closed.
        AnalyticsHandler::ReportAdHidden(type, cachedPlacement, AdStatus());
        Load();
    });
    Load();
}

bool AdChannel::IsReady() const
{
    return Sdk().IsReady(type);
}

bool AdChannel::TryReserve(std::string_view placement)
{
    if (!IsReady()) {
        AnalyticsHandler::ReportAdRequestUnsuccessful(type, placement);
        return false;
    }
    // The text is copied, because an interstitial is shown only after its countdown, when the
    // caller's view may no longer be valid.
    cachedPlacement = placement;
    return true;
}

void AdChannel::Show()
{
    isAdWatched = isAdClicked = false;
    AnalyticsHandler::ReportAdRequestSuccessful(type, cachedPlacement);
    Sdk().Show(type, UnitID(), type == AdType::Rewarded ? cachedPlacement : "");
}

AnalyticsHandler::AdStatus AdChannel::AdStatus() const
{
    using enum AnalyticsHandler::AdStatus;
    // A click outranks the rest: a rewarded ad that was clicked but paid nothing is still Clicked.
    return isAdClicked ? Clicked : isAdWatched ? Watched : Canceled;
}

const std::string& AdChannel::UnitID() const
{
    const AdUnits& units = Config<ServicesConfig>().adUnits;
    return type == AdType::Rewarded ? units.rewarded : units.interstitial;
}

void AdChannel::Load()
{
    Sdk().Load(type, UnitID());
}

} // namespace sawline
