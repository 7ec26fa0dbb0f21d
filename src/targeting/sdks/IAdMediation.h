#pragma once

#include "engine/scene/Event.h"

#include <array>
#include <string>
#include <string_view>

namespace sawline {

enum class AdType { Interstitial, Rewarded };

// An impression that was paid for.
struct AdInfo {
    static constexpr double unknownRevenue = -1;

    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;
    double revenue = unknownRevenue; // in dollars
};

// What happens to the ads of one kind. Nothing is raised inside the call that causes it.
struct AdCallbacks {
    Event<> OnLoaded;
    Event<> OnLoadFailed;
    Event<> OnDisplayed;
    Event<> OnDisplayFailed;
    Event<> OnClicked;
    Event<const AdInfo&> OnRevenuePaid;
    Event<> OnRewardReceived;
    Event<> OnHidden;
};

// What the game needs of the ad-mediation SDK.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetExtraParameter(std::string_view key, std::string_view value) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // For the revenue reports.
    virtual std::string VendorName() const = 0;
    virtual std::string CountryCode() const = 0;

    virtual void Load(AdType type, const std::string& unitID) = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type, const std::string& unitID, std::string_view placement) = 0;

    AdCallbacks& Callbacks(AdType type) { return callbacks[static_cast<size_t>(type)]; }

private:
    std::array<AdCallbacks, 2> callbacks;
};

} // namespace sawline
