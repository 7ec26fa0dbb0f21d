/*
 * Answers the ad-mediation interface without a network, keeping readiness by ad type alone.
 * Consent and extra parameters are accepted and dropped, so they have no effect on which ads load.
 */
#pragma once

#include "targeting/sdks/IAdMediation.h"

#include <set>

namespace sawline {

class PlaceholderAd;

// Stands in for the ad-mediation SDK: every ad loads, and showing one puts up a placeholder card.
class LocalAdMediation : public IAdMediation {
public:
    void SetExtraParameter(std::string_view, std::string_view) override {}
    void SetHasUserConsent(bool) override {}
    void Initialize(std::function<void()> onInitialized) override;
    bool IsInitialized() const override { return isInitialized; }
    void ShowMediationDebugger() override;

    std::string VendorName() const override { return "local"; }
    std::string CountryCode() const override;

    void Load(AdType type, const std::string& unitID) override;
    // The ad unit plays no part: loading one unit makes the whole type ready.
    bool IsReady(AdType type) const override { return loaded.contains(type); }
    void Show(AdType type, const std::string& unitID, std::string_view placement) override;

private:
    void Display(AdType type, const std::string& unitID);

    // A set, so loading a type twice before showing it still pays for one Show.
    std::set<AdType> loaded;
    // While this refers to a card, a further Show ends in OnDisplayFailed.
    Ref<PlaceholderAd> card;
    bool isInitialized = false;
};

} // namespace sawline
