/*
 * Brings up the analytics suite in stages and queues events until it is ready. Init claims the
 * single instance and asks for a dependency check; a good result sets the user's details, starts
 * the remote-config fetch and sends the waiting events. The remote flag arrives later, on its own
 * callback, so readiness for events does not imply that the flag is known.
 */
#include "targeting/startup/FirebaseManager.h"

#include "core/log/LogSystem.h"
#include "engine/math/Format.h"
#include "targeting/remote/Kestrix.h"
#include "targeting/sdks/Sdks.h"

namespace sawline {

namespace {

constexpr auto isAdsDisabledRemotelyKey = "isAdsDisabledRemotely";

IAnalyticsSuite& Suite()
{
    return *Sdks::Shared().analyticsSuite;
}

void LogError(const std::string& text)
{
    LogSystem::Log(text, LogColor::Red, LogCategory::SDK, LogType::Error);
}

} // namespace

void FirebaseManager::Init()
{
    InitSingleton();
    InitModule();
}

void FirebaseManager::InitSingleton()
{
    // A second manager destroys its own object and leaves the first in place.
    if (Instance && Instance != this) {
        Object().Destroy();
        return;
    }
    Instance = *this;
    Object().KeepAcrossScenes();
}

void FirebaseManager::InitModule()
{
    // Init goes on to this call even after InitSingleton has turned a duplicate away; the check
    // keeps that duplicate from starting the suite again.
    if (Instance != this)
        return;
    Suite().CheckAndFixDependencies([](DependencyStatus status) {
        // The lambda captures nothing and looks Instance up when the answer comes, so a manager
        // destroyed in the meantime is not called.
        if (Instance)
            Instance->OnDependenciesChecked(status);
    });
}

void FirebaseManager::LogEvent(std::string name, JsonValue::Object parameters)
{
    if (isInitialized)
        Suite().LogEvent(name, parameters);
    else
        waitingEvents.emplace_back(std::move(name), std::move(parameters));
}

void FirebaseManager::LogEvent(std::string name, std::string parameterName, JsonValue value)
{
    LogEvent(std::move(name), {{std::move(parameterName), std::move(value)}});
}

void FirebaseManager::OnDependenciesChecked(DependencyStatus status)
{
    // isInitialized stays false on this path, so LogEvent goes on queueing and nothing reaches the
    // suite.
    if (status != DependencyStatus::Available) {
        LogError("[Analytics Suite] Could not resolve its dependencies: " + ToText(status));
        return;
    }
    isInitialized = true;

    const KXInfo info = Kestrix::Info();
    // The user's details are set before the waiting events are sent, so the suite knows the cohort
    // and group by the time those events arrive.
    Suite().SetUserId(info.DeviceID);
    Suite().SetUserProperty("cohort", info.Cohort);
    Suite().SetUserProperty("var_group", info.Group);
    Suite().SetUserProperty("country_code", info.CountryCode);
    Suite().SetAnalyticsCollectionEnabled(true);
    Suite().ReportUncaughtExceptionsAsFatal(info.DeviceID);
    InitializeRemoteConfig();

    // The exchange empties the member first, so the loop walks a list of its own that no later
    // LogEvent can change.
    for (const auto& [name, parameters] : std::exchange(waitingEvents, {}))
        Suite().LogEvent(name, parameters);
}

void FirebaseManager::InitializeRemoteConfig()
{
    Suite().FetchAndActivate([](bool succeeded) {
        if (Instance)
            Instance->OnRemoteConfigFetched(succeeded);
    });
}

void FirebaseManager::OnRemoteConfigFetched(bool succeeded)
{
    // On failure the flag keeps its initial false, so ads are not disabled.
    if (!succeeded) {
        LogError("[Remote Config] Failed to fetch and activate Remote Config.");
        return;
    }
    LogSystem::Log("[Remote Config] Remote Config fetched and activated successfully.", LogCategory::SDK);
    // Read once for each successful fetch; IsAdsDisabledRemotely then returns this stored value
    // without asking the suite.
    isAdsDisabledRemotely = Suite().GetRemoteFlag(isAdsDisabledRemotelyKey);
    LogSystem::Log("[Remote Config] isAdsDisabledRemotely: " + ToText(isAdsDisabledRemotely), LogCategory::SDK);
}

} // namespace sawline
