/*
 * Hands the configured keys to the attribution SDK, starts it, and writes each report that comes
 * back to the SDK's own log. GDPRController calls Init after the consent flow has finished.
 */
#include "targeting/startup/AppsFlyerManager.h"

#include "core/config/ServicesConfig.h"
#include "targeting/sdks/Sdks.h"

namespace sawline {

void AppsFlyerManager::Init()
{
    const AttributionSettings& settings = Config<ServicesConfig>().attribution;
    IAttribution& sdk = *Sdks::Shared().attribution;
    sdk.SetIsDebug(settings.isDebug);
    // The interface allows a null listener; with getConversionData off, the callbacks below are
    // not registered at all.
    sdk.InitSdk(settings.devKey, settings.appID, settings.getConversionData ? this : nullptr);
    sdk.StartSdk();
    // The SDK may still report to this listener after the boot scene has given way to a level.
    Object().KeepAcrossScenes();
}

void AppsFlyerManager::onConversionDataSuccess(std::string_view conversionData)
{
    Sdks::Shared().attribution->Log("onConversionDataSuccess", conversionData);
}

void AppsFlyerManager::onConversionDataFail(std::string_view error)
{
    Sdks::Shared().attribution->Log("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(std::string_view attributionData)
{
    Sdks::Shared().attribution->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(std::string_view error)
{
    Sdks::Shared().attribution->Log("onAppOpenAttributionFailure", error);
}

} // namespace sawline
