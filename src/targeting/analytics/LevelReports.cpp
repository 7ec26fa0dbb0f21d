/*
 * Reports the course of a level and of the whole game. A level's start zeroes the sales counters
 * in the preferences, ReportResourceSold raises them, and the finish sends them to product
 * analytics. Progress has its own count of whole percents, kept for the process, and each new
 * percent becomes one event. Attribution is called directly, past the queue that holds the suite's
 * events.
 */
#include "core/framerate/FpsProfilingService.h"
#include "engine/platform/Platform.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "progression/levels/TimeTracker.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/analytics/EventDelivery.h"
#include "targeting/analytics/NameTables.h"
#include "targeting/analytics/Reporters.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/startup/FirebaseManager.h"
#include "world/collectables/CollectableResourcesConfig.h"

namespace sawline::AnalyticsHandler {

namespace Events = AnalyticsEventsLibrary;

namespace {

constexpr auto salesTotalKey = "SalesTotal";
constexpr auto salesAutoKey = "SalesAuto";
constexpr auto levelFinishOfferwallEventPrefix = "level_finish_";
constexpr auto boxDestroyedOfferwallEventPrefix = "box_destroyed_";
constexpr int maxProgressStepsAtOnce = 32;
constexpr int percentsPerPerformanceReport = 25;

// In whole percents. A process starts from where the player stands, and never goes back.
std::optional<int> globalProgressReported;

// The number is fixed when the list is made; the name and the loop are Late, so each service reads
// them when it gets the event.
Parameters LevelParameters()
{
    const int level = LevelTracker::ActiveLevel();
    return {{"level_number", level},
            {"level_name", Late{LevelName}},
            {"level_count", level},
            {"level_loop", Late{LevelLoop}}};
}

void AttributeLevelEvent(std::string_view name)
{
    // LevelName has to hold a std::string, because the pointer from As is dereferenced at once.
    // The temporary it points into lives until SendEvent returns.
    Sdks::Shared().attribution->SendEvent(
        name, {{"level_number", ToText(LevelTracker::ActiveLevel())}, {"level_name", *LevelName().As<std::string>()}});
}

void ReportSalesOfLevel()
{
    SendToProductAnalytics(Events::resourcesSold, {{"salesTotal", Platform::Prefs().GetInt(salesTotalKey)},
                                                   {"salesAuto", Platform::Prefs().GetInt(salesAutoKey)}});
}

void ReportPerformance(const std::string& globalProgress, const CollectableResourcesConfig& config)
{
    SendToProductAnalytics(Events::performanceReport, {{"global_progress", globalProgress},
                                                       {"below_fps_2_time", FpsProfilingService::BelowFps2Time.Get()},
                                                       {"below_fps_10_time", FpsProfilingService::BelowFps10Time.Get()},
                                                       {"below_fps_20_time", FpsProfilingService::BelowFps20Time.Get()},
                                                       {"below_fps_30_time", FpsProfilingService::BelowFps30Time.Get()},
                                                       {"below_fps_40_time", FpsProfilingService::BelowFps40Time.Get()},
                                                       {"below_fps_50_time", FpsProfilingService::BelowFps50Time.Get()},
                                                       {"below_fps_60_time", FpsProfilingService::BelowFps60Time.Get()},
                                                       {"collectables_count", config.CollectablesOnTrack()}});
    // Without this the next report would count the same slow time again.
    FpsProfilingService::Clear();
}

void ReportProgressStep(int percent, const CollectableResourcesConfig& config)
{
    const std::string value = ToFixed(percent * 0.01, 2);
    // Every 25th percent, such as 250 and 275, is preceded by a performance report, which goes to
    // product analytics alone.
    if (percent % percentsPerPerformanceReport == 0)
        ReportPerformance(value, config);
    SendToProductAnalytics(Events::globalProgress,
                           {{"value", value}, {"session_number", SessionReporter::SessionNumber()}});
    QueueForSuite(Events::globalProgress, {{"value", value}});
}

} // namespace

void ReportInstall()
{
    // Queued as a bare closure, so the event carries no parameters, not even the experiment_id
    // that the other overload adds.
    QueueForSuite([] { FirebaseManager::Instance->LogEvent(Events::installation); });
    TryLogFirebaseEvents();
}

void ReportLevelStart()
{
    // Without the reset the sales of this level would pile up on those of the level before.
    Platform::Prefs().SetInt(salesTotalKey, 0);
    Platform::Prefs().SetInt(salesAutoKey, 0);

    const Parameters parameters = LevelParameters();
    SendToProductAnalytics(Events::levelStart, parameters);
    FlushProductAnalytics();
    AttributeLevelEvent(Events::levelStart);
    QueueForSuite(Events::levelStart, parameters);
    TryLogFirebaseEvents();
}

void ReportLevelFinish(LevelFinishResult result, std::span<const Helpers::ItemSummary> equippedItems, float damageStat,
                       float incomeStat, float speedStat, float capacityStat)
{
    Parameters parameters = LevelParameters();
    parameters.insert(parameters.end(), {{"result", NameIn(levelFinishResultNames, result)},
                                         {"time", TimeTracker::LevelPlayTime()},
                                         {"equipped_items", Helpers::ItemsListToJson(equippedItems)},
                                         {"stat_damage", ToFixed(damageStat, 3)},
                                         {"stat_income", ToFixed(incomeStat, 3)},
                                         {"stat_speed", ToFixed(speedStat, 3)},
                                         {"stat_capacity", ToFixed(capacityStat, 3)}});
    // Sent before the flush below, so the sales leave together with the finish.
    ReportSalesOfLevel();
    SendToProductAnalytics(Events::levelFinish, parameters);
    FlushProductAnalytics();
    AttributeLevelEvent(Events::levelFinish);
    QueueForSuite(Events::levelFinish, parameters);
    QueueForSuite(Events::levelWin, parameters);
    TryLogFirebaseEvents();
    // The level is part of the event's name: finishing level 7 sends level_finish_7, with no
    // parameters.
    Sdks::Shared().attribution->SendEvent(levelFinishOfferwallEventPrefix + ToText(LevelTracker::ActiveLevel()), {});
}

void ReportGlobalProgress(const CollectableResourcesConfig& config)
{
    // Truncated, so a percent counts only once it is complete.
    const int current = static_cast<int>(GlobalProgress() * 100);
    // The first call only sets the starting point and sends nothing, since current then equals
    // reported.
    if (!globalProgressReported)
        globalProgressReported = current;
    int& reported = *globalProgressReported;
    if (current <= reported)
        return;

    // From 250 with current at 300, last is 282: percents 251 to 282 go out now, and the other 18
    // are left for the next call.
    const int last = std::min(current, reported + maxProgressStepsAtOnce);
    while (reported < last)
        ReportProgressStep(++reported, config);
    FlushProductAnalytics();
    TryLogFirebaseEvents();
}

void ReportTimestamp(int timestamp)
{
    SendToProductAnalytics(Events::timestamp,
                           {{"global_progress", ToFixed(GlobalProgress(), 2)}, {"play_time", timestamp}});
}

void ReportResourceSold(bool isSaleAuto)
{
    Preferences& prefs = Platform::Prefs();
    // An automatic sale raises both counters, so SalesAuto is a part of SalesTotal and not an
    // addition to it.
    prefs.Increment(salesTotalKey);
    if (isSaleAuto)
        prefs.Increment(salesAutoKey);
}

void ReportTutorialComplete(TutorialType tutorialType)
{
    Report(Events::tutorial, {{"step_name", NameIn(tutorialNames, tutorialType)}});
}

void ReportBoxDestroyedOfferwall()
{
    if (!ResourceTypesTracker::Instance)
        return;
    // The count is in the event's name: with 12 boxes destroyed it is box_destroyed_12.
    const int boxes = ResourceTypesTracker::Instance->GetDestroyedResourcesAmountWith(ResourceTypeID::WoodenBox);
    Sdks::Shared().attribution->SendEvent(boxDestroyedOfferwallEventPrefix + ToText(boxes), {});
}

} // namespace sawline::AnalyticsHandler
