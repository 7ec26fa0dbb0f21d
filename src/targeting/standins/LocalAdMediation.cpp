/*
 * Acts as an ad network with a set of loaded ad types and a single card. Load marks a type as
 * ready on a later frame; Show uses that mark up and then either displays the card or reports a
 * failure. From there the card itself raises the reward and the closing through the same
 * callbacks.
 */
#include "targeting/standins/LocalAdMediation.h"

#include "core/config/ServicesConfig.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "targeting/standins/AnswerLater.h"
#include "targeting/standins/PlaceholderAd.h"

namespace sawline {

void LocalAdMediation::Initialize(std::function<void()> onInitialized)
{
    AnswerLater([this, onInitialized] {
        isInitialized = true;
        onInitialized();
    });
}

void LocalAdMediation::ShowMediationDebugger()
{
    Log::Message("Ad mediation: one local network, which fills every request with a placeholder");
}

std::string LocalAdMediation::CountryCode() const
{
    return Config<ServicesConfig>().standIns.countryCode;
}

void LocalAdMediation::Load(AdType type, const std::string&)
{
    AnswerLater([this, type] {
        // Marked before the event is raised, so a handler of OnLoaded already finds IsReady true
        // and can call Show.
        loaded.insert(type);
        Callbacks(type).OnLoaded.Raise();
    });
}

void LocalAdMediation::Show(AdType type, const std::string& unitID, std::string_view)
{
    // The mark is taken during the call, not in the later answer, so a second Show of the same
    // type on this frame fails unless it was loaded again.
    const bool wasLoaded = loaded.erase(type) > 0;
    AnswerLater([=, this] {
        // An ad refused because a card is already up is used up all the same and needs a new Load.
        if (wasLoaded && !card)
            Display(type, unitID);
        else
            Callbacks(type).OnDisplayFailed.Raise();
    });
}

void LocalAdMediation::Display(AdType type, const std::string& unitID)
{
    AdCallbacks& callbacks = Callbacks(type);
    // Nothing here resets card, so the next ad depends on the Ref reading as null once the card's
    // object is destroyed.
    card = Instantiate([&]() -> PlaceholderAd& { return BuildPlaceholderAd(Scenes::KeptRoot(), type, callbacks); });
    callbacks.OnDisplayed.Raise();
    callbacks.OnRevenuePaid.Raise({.networkName = "placeholder",
                                   .adUnitIdentifier = unitID,
                                   .adFormat = type == AdType::Rewarded ? "rewarded" : "interstitial",
                                   .revenue = Config<ServicesConfig>().standIns.adRevenue});
}

} // namespace sawline
