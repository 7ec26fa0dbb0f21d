#pragma once

#include "engine/scene/Component.h"
#include "targeting/analytics/AnalyticsHandler.h"

namespace sawline {

// The ads of one kind: it keeps one loaded, shows it, and reports what becomes of it.
class AdChannel {
public:
    explicit AdChannel(AdType type) : type(type) {}

    // Starts to listen to the SDK and to load. The owner must hold this channel.
    void Open(Component& owner);

    bool IsReady() const;
    // Notes the placement for the ad that is loaded. Without one it reports the miss and returns false.
    bool TryReserve(std::string_view placement);
    void Show();

    // Of the ad that was shown last. An interstitial is watched once it is displayed, a rewarded ad once it has paid.
    bool IsAdWatched() const { return isAdWatched; }
    AnalyticsHandler::AdStatus AdStatus() const;

private:
    const std::string& UnitID() const;
    void Load();

    AdType type;
    std::string cachedPlacement;
    int retryAttempts = 0;
    bool isAdWatched = false;
    bool isAdClicked = false;
};

} // namespace sawline
