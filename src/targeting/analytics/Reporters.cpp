/*
 * Connects the app's start, its currency changes and its play time to the analytics.
 * InstallAnalyticsHooks has to run before the first scene, or the activation would miss its event.
 * The session number, the install mark and the play time are kept in the preferences, and so carry
 * over from one run to the next.
 */
#include "targeting/analytics/Reporters.h"

#include "core/config/ServicesConfig.h"
#include "core/helpers/SavedCount.h"
#include "engine/math/Math.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "persistence/wallet/ReportedCounter.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/sdks/Sdks.h"

namespace sawline {

namespace {

constexpr auto sessionNumberKey = "SessionNumber";
constexpr auto isInstallReportedKey = "isInstallReported";
constexpr auto timestampTimerKey = "TimestampTimer";
constexpr int sessionTimeout = 300;
constexpr int timestampInterval = 300;

} // namespace

void InstallAnalyticsHooks()
{
    Application::OnBeforeFirstScene.SubscribeForever(AppMetricaActivator::Activate);
    Application::OnAfterFirstScene.SubscribeForever(SessionReporter::OnRuntimeInitialized);

    ReportedCounter::OnCurrencyObtained.SubscribeForever([](const CurrencyReport& report) {
        AnalyticsHandler::ReportCurrencyObtaining(report.currencyType, report.source, report.amount, report.balance);
    });
    ReportedCounter::OnCurrencySpent.SubscribeForever([](const CurrencyReport& report) {
        AnalyticsHandler::ReportCurrencySpending(report.currencyType, report.source, report.amount, report.balance);
    });
}

void AppMetricaActivator::Activate()
{
    // A launch that finds the folder activates as an update, so a player who already had the app
    // is not counted as a new one.
    const bool isFirstLaunch = !Platform::Files().FolderExists("Latest");
    Sdks::Shared().productAnalytics->Activate({.apiKey = Config<ServicesConfig>().productAnalyticsKey,
                                               .crashReporting = true,
                                               .sessionTimeout = sessionTimeout,
                                               .locationTracking = false,
                                               .logs = true,
                                               .dataSendingEnabled = true,
                                               .firstActivationAsUpdate = !isFirstLaunch});
}

int SessionReporter::SessionNumber()
{
    return Platform::Prefs().GetInt(sessionNumberKey);
}

void SessionReporter::OnRuntimeInitialized()
{
    // Runs after the first scene, so code that reads SessionNumber earlier still gets the previous
    // run's number.
    Platform::Prefs().Increment(sessionNumberKey);
}

bool InstallReporter::IsInstallReported()
{
    // Only a stored 1 counts as reported.
    return Platform::Prefs().GetInt(isInstallReportedKey) == 1;
}

void InstallReporter::OnCreate()
{
    if (IsInstallReported())
        return;
    AnalyticsHandler::ReportInstall();
    Platform::Prefs().SetInt(isInstallReportedKey, 1);
}

float TimestampReporter::TimestampTimer()
{
    return Platform::Prefs().GetFloat(timestampTimerKey);
}

void TimestampReporter::OnFrame()
{
    // Taken before the timer grows, so the loop below covers just the seconds that this frame
    // adds.
    const int before = SavedCount(TruncateToInt(timer));
    timer += Time::Delta();
    Platform::Prefs().SetFloat(timestampTimerKey, static_cast<float>(timer));
    // If the count goes from 299 to 301 in one slow frame, 300 and 301 are both tried and 300 is
    // reported. Testing just the last second would skip it.
    for (int second = before + 1; second <= SavedCount(TruncateToInt(timer)); ++second)
        if (second % timestampInterval == 0)
            AnalyticsHandler::ReportTimestamp(second);
}

} // namespace sawline
