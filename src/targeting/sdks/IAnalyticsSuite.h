#pragma once

#include "engine/assets/JsonValue.h"

#include <functional>

namespace sawline {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableOther };
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableOther)

enum class SuiteConsent { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };

// What the game needs of the analytics suite, which also takes crash reports and holds remote flags.
// Callbacks run on a later frame.
class IAnalyticsSuite {
public:
    virtual ~IAnalyticsSuite() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void GrantConsent(SuiteConsent kind) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    // The values are texts and numbers.
    virtual void LogEvent(std::string_view name, const JsonValue::Object& parameters) = 0;

    virtual void ReportUncaughtExceptionsAsFatal(std::string_view userId) = 0;
    virtual void LogNonFatalError(std::string_view message) = 0;

    virtual void FetchAndActivate(std::function<void(bool succeeded)> onFetched) = 0;
    virtual bool GetRemoteFlag(std::string_view key) const = 0;
};

} // namespace sawline
