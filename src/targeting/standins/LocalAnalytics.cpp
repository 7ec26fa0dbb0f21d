/*
 * Turns SDK calls into lines of the AnalyticsLog, each under a service name that tells which SDK
 * would have received it. Calls that expect an answer get a successful one through AnswerLater, so
 * callers go through the same delayed path as with an outside SDK. Settings that shape the answers
 * come from the standIns part of ServicesConfig.
 */
#include "targeting/standins/LocalAnalytics.h"

#include "core/config/ServicesConfig.h"
#include "core/log/LogSystem.h"
#include "engine/assets/JsonWriter.h"
#include "targeting/standins/AnalyticsLog.h"
#include "targeting/standins/AnswerLater.h"

#include <fmt/core.h>

namespace sawline {

void LocalProductAnalytics::ReportEvent(std::string_view name, std::string_view body)
{
    // An empty string is not valid JSON, so a bare event is parsed as an empty object instead.
    AnalyticsLog::Append("product", name, JsonValue::Parse(body.empty() ? "{}" : body));
}

void LocalAnalyticsSuite::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked)
{
    // bind_front stores the status beside the callback, which makes it the call without arguments
    // that AnswerLater takes.
    AnswerLater(std::bind_front(std::move(onChecked), DependencyStatus::Available));
}

void LocalAnalyticsSuite::LogEvent(std::string_view name, const JsonValue::Object& parameters)
{
    AnalyticsLog::Append("suite", name, parameters);
}

void LocalAnalyticsSuite::LogNonFatalError(std::string_view message)
{
    // The error is logged as an ordinary event, with the message as its one parameter.
    LogEvent("non_fatal_error", {{"message", message}});
}

void LocalAnalyticsSuite::FetchAndActivate(std::function<void(bool)> onFetched)
{
    AnswerLater(std::bind_front(std::move(onFetched), true));
}

bool LocalAnalyticsSuite::GetRemoteFlag(std::string_view key) const
{
    // Just one key is known here; any other reads as false.
    return key == "isAdsDisabledRemotely" && Config<ServicesConfig>().standIns.isAdsDisabledRemotely;
}

void LocalAttribution::InitSdk(std::string_view, std::string_view, Ref<IConversionDataListener> listener)
{
    // The listener is captured by value and may be null, in which case the conversion data goes
    // nowhere.
    AnswerLater([listener] {
        if (listener)
            listener->onConversionDataSuccess(R"({"status":"organic"})");
    });
}

void LocalAttribution::Log(std::string_view source, std::string_view text)
{
    LogSystem::Log(fmt::format("[Attribution] {}: {}", source, text), LogCategory::SDK);
}

void LocalAttribution::SendEvent(std::string_view name, const Values& values)
{
    AnalyticsLog::Append("attribution", name, ToJson(values));
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue, const Values& extraValues)
{
    JsonValue::Object parameters{{"networkName", revenue.networkName},
                                 {"mediationNetwork", revenue.mediationNetwork},
                                 {"currency", revenue.currency},
                                 {"revenue", revenue.revenue}};
    // Extra values go in last, so one that shares a key with a field above replaces it. An extra
    // "revenue" of "2" would turn the number into a string.
    for (const auto& [key, value] : extraValues)
        parameters[key] = value;
    AnalyticsLog::Append("attribution", "ad_revenue", parameters);
}

void LocalSocialSdk::Init(std::function<void()> onFinished)
{
    AnswerLater([this, onFinished] {
        // Set before the callback runs, because FacebookSDK asks IsInitialized inside it to learn
        // whether the start succeeded.
        isInitialized = true;
        onFinished();
    });
}

void LocalSocialSdk::ActivateApp()
{
    AnalyticsLog::Append("social", "activate_app");
}

} // namespace sawline
