/*
 * Runs play sessions and direct report calls, then reads what the analytics services were sent
 * back out of the local log through LoggedEvents. The events are told apart by service: "product",
 * "suite" and "attribution" can receive the same report in different forms, or at different times.
 * The log grows as a test goes on, so the checks look at its first or last entry, filter by name
 * prefix, or count a running total. Most sessions start at the consent window, and a test that
 * needs a level has to pass it first.
 */
#include "LoggedEvents.h"
#include "engine/assets/Assets.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "progression/levels/LevelTracker.h"
#include "support/OwnProcess.h"
#include "targeting/analytics/AnalyticsHandler.h"
#include "targeting/analytics/Reporters.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/standins/LocalAnalytics.h"
#include "world/collectables/CollectableResourcesConfig.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace AnalyticsHandler;
using namespace test;
using namespace testing;

TEST(Analytics, TheSuiteWaitsForConsentAndThenReadsTheLevelAndTheExperiment)
{
    playtest::Session session;
    session.Wait(1);
    // Reported while the session still waits for consent. The product service logs it at once, but
    // the suite must show nothing yet.
    NitroActivated(2.5f);
    EXPECT_THAT(
        LoggedEvents("product", "nitro"),
        ElementsAre(R"(nitro_activated {"level_name":"01_meadow","global_progress":"0.00","nitro_amount":"2.50"})"));
    EXPECT_THAT(LoggedEvents("suite"), IsEmpty());

    // Entering the level passes the consent window and releases what the suite held back. Its copy
    // names 02_desert where the product's named 01_meadow, because level and experiment are read
    // when the event goes out, while the amount stays the 2.50 that was reported.
    playtest::EnterLevel(session);
    LevelTracker::SetActiveLevel(17);
    EXPECT_THAT(LoggedEvents("suite").front(), "installation {}");
    EXPECT_THAT(LoggedEvents("suite", "nitro"),
                ElementsAre(R"(nitro_activated {"level_name":"02_desert","global_progress":"0.00",)"
                            R"("nitro_amount":"2.50","experiment_id":"local-experiment"})"));
}

TEST(Analytics, EachServiceGetsItsOwnForm)
{
    playtest::Session session;
    playtest::EnterLevel(session);
    // Both texts come without their closing brace, because the suite appends experiment_id before
    // it. An empty second text means that the suite gets the same members as the product service.
    const auto expectLast = [](const std::string& product, const std::string& suite) {
        EXPECT_EQ(LoggedEvents("product").back(), product + "}");
        EXPECT_EQ(LoggedEvents("suite").back(),
                  (suite.empty() ? product : suite) + R"(,"experiment_id":"local-experiment"})");
    };

    // The 7 that goes in comes out as a rate_result of 5. The reason for showing the prompt goes
    // to the product service and is left out for the suite.
    ReportRateUsConfirmed(7, RateUsTrigger::WagonUnlock);
    expectLast(R"(rate_us {"rate_result":5,"show_reason":"wagon_lvl7_or_greater_unlock")",
               R"(rate_us {"rate_result":5)");
    ReportAdRequestUnsuccessful(AdType::Rewarded, "here");
    const std::string miss =
        R"(video_ads_available {"ad_type":"rewarded","placement":"here","result":"not_available",)";
    expectLast(miss + R"("connection":false)", miss + R"("connection":"True")");
    ReportItemEquip("Axe", "Rare", 3);
    expectLast(R"(equip_item {"item_name":"Axe","item_rarity":"Rare","item_level":"3","level":"1")", "");

    // The source has to be set before the value, since the change itself sends the event and takes
    // the source along. The balance in it is the one before the change: 0.00, with 5.00 gained.
    Inventory::Shared().gems.SetChangesSource("gift");
    Inventory::Shared().gems.SetValue(5);
    EXPECT_THAT(LoggedEvents("product").back(),
                AllOf(StartsWith("obtained_currency"),
                      HasSubstr(R"("gift","currency_affecting_value":"5.00","currency_balance":"0.00")")));

    // The 2500 characters go out as three numbered events, the last with the remaining 500. The
    // doubled backslash in the pattern matches the escaped line break as the log stores it.
    ReportLongCrashLog(std::string(2500, 'x'));
    EXPECT_THAT(LoggedEvents("suite", "non_fatal_error"),
                ElementsAre(HasSubstr("(0)"), HasSubstr("(1)"), EndsWith("(2)\\n " + std::string(500, 'x') + "\"}")));
}

TEST(Analytics, ProgressGoesInWholePercentsAtMost32AtATimeAndNeverBack)
{
    // Returns the total logged so far, not what this call added. The results below therefore mean
    // none, then 32, then none for falling back to level 1, then 32 more when level 3 is reported
    // again.
    const auto reportAt = [](int level) {
        LevelTracker::SetActiveLevel(level);
        ReportGlobalProgress(CollectableResourcesConfig::Shared());
        return LoggedEvents("product", "global_progress").size();
    };
    EXPECT_EQ(reportAt(2), 0);
    EXPECT_EQ(reportAt(3), 32);
    EXPECT_EQ(reportAt(1), 32);
    EXPECT_EQ(reportAt(3), 64);

    const std::vector<std::string> events = LoggedEvents("product");
    // The report and the progress event are read as neighbours in the log: a performance report
    // goes out just before the progress event with the same value.
    const auto performance = std::ranges::find_if(events, [](const auto& event) { return event.starts_with("perf"); });
    EXPECT_THAT(performance[0], StartsWith(R"(performance_report {"global_progress":"1.25","below_fps_2_time":)"));
    EXPECT_THAT(performance[1], StartsWith(R"(global_progress {"value":"1.25")"));
}

TEST(Analytics, LaunchesAndPlayTimeAreCountedAcrossRuns)
{
    // Static because a member function of a local class cannot reach the automatic variables of
    // the function around it.
    static bool isUpdate = false;
    struct WatchedActivation : LocalProductAnalytics {
        void Activate(const ProductAnalyticsConfig& config) override { isUpdate = config.firstActivationAsUpdate; }
    };
    Sdks::Shared().productAnalytics = std::make_unique<WatchedActivation>();

    // Two processes stand for two launches. The launch number, the update flag and the play time
    // have to be stored outside memory to reach the second one.
    for (const int launch : {1, 2}) {
        InOwnProcess([=] {
            playtest::Session session({.fps = 10});
            EXPECT_EQ(isUpdate, launch == 2);
            EXPECT_EQ(SessionReporter::SessionNumber(), launch);
            session.Wait(200); // at the consent window, where there is no progress to read
            session.Close();
        });
    }
    // Neither run lasts 300 seconds. The single event comes 100 seconds into the second run, on
    // top of the 200 carried over from the first.
    EXPECT_THAT(LoggedEvents("product", "timestamp"),
                ElementsAre(R"(timestamp {"global_progress":"0.00","play_time":300})"));
}

TEST(Analytics, TheLogKeepsItsNewestWholeLinesWithinItsLimit)
{
    Assets::Override("services.standIns.analyticsLogBytes", 1000);
    // The log starts with a line cut in the middle. Append has to drop it, because LoggedEvents
    // uses the name of each line without checking that the line could be parsed.
    Platform::Files().Write(AnalyticsLog::fileName, R"({"service":"cut sh)");
    for (int i = 0; i < 100; ++i) {
        AnalyticsLog::Append("test", ToText(i));
        ASSERT_EQ(LoggedEvents("test").back(), ToText(i) + " {}");
        ASSERT_LE(Platform::Files().Read(AnalyticsLog::fileName).size(), 1000);
    }
    // Staying under the limit by emptying the log would pass the checks in the loop, so a fair
    // number of entries must be left as well.
    EXPECT_GE(LoggedEvents("test").size(), 10);
}

TEST(LongAnalytics, AWonLevelIsReportedFromItsStartToItsFinish)
{
    playtest::Session session;
    playtest::RunScript(session, "autoplay-to 2 1200");

    // These texts are regular expressions, hence the escaped braces. Play time and sales vary with
    // the run and are matched as numbers.
    const std::string level = R"(\{"level_number":1,"level_name":"01_meadow","level_count":1,"level_loop":1)";
    const std::string finish = level + R"(,"result":"win","time":[1-9][0-9]*,"equipped_items":"\{ \}",)"
                                       R"("stat_damage":"0.000","stat_income":"0.000","stat_speed":"0.000",)"
                                       R"("stat_capacity":"0.000")";
    const std::vector<std::string> events = LoggedEvents("product");
    auto from = events.begin();
    for (const std::string& pattern : std::vector<std::string>{
             "level_start " + level + R"(\})", R"(global_progress \{"value":"0.01","session_number":1\})",
             R"(global_progress \{"value":"0.99","session_number":1\})",
             R"(resources_sold \{"salesTotal":[1-9][0-9]*,"salesAuto":[0-9]+\})", "level_finish " + finish + R"(\})",
             R"(level_start \{"level_number":2,.*)"}) {
        // Each search starts at the previous match, so the patterns must turn up in this order,
        // with other events allowed between them. No event fits two of the patterns, so starting
        // at the match itself cannot count one twice.
        from = std::find_if(from, events.end(), Matches(MatchesRegex(pattern)));
        ASSERT_NE(from, events.end()) << pattern;
    }
    EXPECT_THAT(LoggedEvents("suite", "level_win"),
                ElementsAre(MatchesRegex("level_win " + finish + R"(,"experiment_id":"local-experiment"\})")));
    // Attribution gets the finish twice: once with text parameters, and once with the level number
    // in the name and no parameters. The prefix picks up both.
    EXPECT_THAT(LoggedEvents("attribution", "level_finish"),
                ElementsAre(R"(level_finish {"level_number":"1","level_name":"01_meadow"})", "level_finish_1 {}"));
    EXPECT_THAT(LoggedEvents("attribution", "box_destroyed"), Contains("box_destroyed_1 {}"));
    EXPECT_THAT(LoggedEvents("product", "video_ads_watch"), Contains(HasSubstr(R"("ad_type":"interstitial")")));
}

} // namespace
} // namespace sawline
