/*
 * Implements the four event-taking SDK interfaces without any network. Calls that carry an event
 * or expect an answer do real work, while those that pass on a setting have empty bodies and
 * change nothing in what is logged.
 */
#pragma once

#include "targeting/sdks/IAnalyticsSuite.h"
#include "targeting/sdks/IAttribution.h"
#include "targeting/sdks/IProductAnalytics.h"
#include "targeting/sdks/ISocialSdk.h"

namespace sawline {

// The stand-ins of the four SDKs that take events. They write them to the AnalyticsLog and have no use for the rest.

class LocalProductAnalytics : public IProductAnalytics {
public:
    // The config is ignored, so events are logged even before this call and whatever
    // dataSendingEnabled says.
    void Activate(const ProductAnalyticsConfig&) override {}
    void ReportEvent(std::string_view name, std::string_view body) override;
    // Nothing is ever held back: ReportEvent writes its event at once.
    void SendEventsBuffer() override {}
};

// Keeps no state of its own, so it logs an event at any time. Holding events back until the
// dependencies are checked is up to the caller, as FirebaseManager does.
class LocalAnalyticsSuite : public IAnalyticsSuite {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void GrantConsent(SuiteConsent) override {}
    // LogEvent does not consult this, so turning collection off does not stop the log.
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    void LogEvent(std::string_view name, const JsonValue::Object& parameters) override;

    void ReportUncaughtExceptionsAsFatal(std::string_view) override {}
    void LogNonFatalError(std::string_view message) override;

    void FetchAndActivate(std::function<void(bool)> onFetched) override;
    bool GetRemoteFlag(std::string_view key) const override;
};

// Its Log goes to the game's own log, whereas events and ad revenue go to the AnalyticsLog.
class LocalAttribution : public IAttribution {
public:
    void SetIsDebug(bool) override {}
    void InitSdk(std::string_view, std::string_view, Ref<IConversionDataListener> listener) override;
    // The conversion data is already on its way after InitSdk and does not wait for this call.
    void StartSdk() override {}
    void Log(std::string_view source, std::string_view text) override;

    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const Values& extraValues) override;
};

class LocalSocialSdk : public ISocialSdk {
public:
    void Init(std::function<void()> onFinished) override;
    bool IsInitialized() const override { return isInitialized; }
    void ActivateApp() override;

private:
    // Turns true on a later frame than Init, not within that call.
    bool isInitialized = false;
};

} // namespace sawline
