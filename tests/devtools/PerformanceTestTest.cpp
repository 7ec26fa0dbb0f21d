/*
 * Measures a level played by the bot and checks the resulting table and report, then tests how
 * results are sent and the popup's button. MeasureFirstLevel ties the parts together: it replaces
 * the device, starts a session, lets the driver update the tester each frame while the bot plays,
 * and saves at the end. The sending tests use a local server that records requests, or no server,
 * in which case the results land in files.
 */
#include "devtools/performance/Bot.h"
#include "devtools/performance/TelegramSender.h"
#include "engine/scene/Scenes.h"
#include "pace/Pace.h"
#include "playtest/Bot.h"
#include "progression/levels/ProgressTracker.h"
#include "support/Frames.h"
#include "support/Interface.h"
#include "support/LogWatch.h"
#include "support/TlsServer.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using namespace PerformanceTest;
using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

struct OddDevice : Device {
    // The slash and angle brackets matter both for the file name and for the HTML report, and 0.5
    // shows up as 50%.
    DeviceFacts Facts() const override { return {.model = "../Odd <One>", .memoryMegabytes = 2048}; }
    BatteryState Battery() const override { return {.level = 0.5f}; }
};

// Plays the first level under a tester, as a driver would.
struct Driver : Component {
    // Null until MeasureFirstLevel sets it, which must happen before the next frame because both
    // hooks dereference it.
    std::unique_ptr<ITester> tester;

    void OnFirstFrame() override { tester->OnStartLevelTest(); }
    void OnFrame() override { tester->UpdateTest(); }
};

Driver& MeasureFirstLevel(TestType type)
{
    Platform::Replace<OddDevice>();
    playtest::Session session({.settings = {"GameConfig.DisableTutorials=true"}});
    playtest::StartAtLevel(session, 1);
    if (type == TestType::Geometry)
        session.Screenshot();
    Driver& driver = Spawn<Driver>();
    driver.tester = TestersFactory::CreateTester({.TestType = type, .TestName = "nightly"});
    playtest::Bot(session).Play(900, [] { return ProgressTracker::Instance->TilesLeft() == 0; });
    // One more frame lets the driver update the tester after the last tile is gone, before the
    // results are saved.
    session.Frame();
    driver.tester->Save();
    // The session ends on return, so the tests read a tester whose level is no longer running.
    return driver;
}

TEST(LongPerformanceTest, AMeasuredLevelYieldsTheLogAndTheTable)
{
    const ITester& tester = *MeasureFirstLevel(TestType::Fps).tester;
    // The slash becomes an underscore, so the name stays one file; the brackets are kept here but
    // escaped in the report below.
    EXPECT_EQ(tester.TableSavePath(), ".._Odd <One>_nightly.csv");
    EXPECT_THAT(Platform::Files().Read(tester.TableSavePath()),
                AllOf(testing::StartsWith("\nLevel,Meadow\nChunk,0% - 25%,25% - 50%,50% - 75%,75% - 100%\n"
                                          "Min fps,60.0,60.0,60.0,60.0\n"),
                      HasSubstr("Used memory,-1%,"), HasSubstr("Battery level,50% -> 50%,")));
    EXPECT_THAT(tester.BuildTestResults(),
                AllOf(testing::StartsWith("<b>Build:</b> nightly\n<b>Device:</b> ../Odd &lt;One&gt;\n"),
                      HasSubstr("<b>Internet during test:</b> True\n"),
                      HasSubstr("\n\n<b><u>Meadow:</u></b>\n\n<i>0% to 25%:</i>\nMin fps: 60.0\n"),
                      ContainsRegex("<i>75% to 100%:</i>.*Max cubes amount: [1-9]")));
}

TEST(LongPerformanceTest, TheGeometryTestCountsTheRenderersTriangles)
{
    EXPECT_THAT(MeasureFirstLevel(TestType::Geometry).tester->BuildTestResults(),
                ContainsRegex("<i>75% to 100%:</i>\nAverage tris amount: [1-9][0-9.]*[kK]"));
}

TEST(PerformanceTest, ResultsReachTheChatAndAFailureStillCompletesWithoutNamingTheToken)
{
    const TlsServer server([](const HttpRequest&) { return HttpResponse{.status = 500}; });
    server.Trust();
    Assets::Override("services.chatBot",
                     JsonValue::Object{{"url", server.Url()}, {"token", "1:secret"}, {"chatId", "-7"}});
    Platform::Files().Write("table.csv", "a,b\n");
    Component& sender = Spawn<Component>();

    TelegramSender::SendTextMessage(sender, "<b>60 & more</b>");
    ASSERT_TRUE(RunFramesUntil([] { return CountLogged("sendMessage failed") == 1; }));
    bool isComplete = false;
    // Completion has to come although the server answers 500, or whoever waits for it would hang.
    TelegramSender::SendFileMessage(sender, "table.csv", [&] { isComplete = true; });
    ASSERT_TRUE(RunFramesUntil([&] { return isComplete; }));

    const std::vector<HttpRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].url, "/bot1:secret/sendMessage");
    EXPECT_EQ(requests[0].body, "chat_id=-7&text=%3Cb%3E60%20%26%20more%3C%2Fb%3E&parse_mode=HTML");
    EXPECT_EQ(requests[1].url, "/bot1:secret/sendDocument");
    EXPECT_EQ(requests[1].body, "chat_id|||-7\ndocument|table.csv|application/octet-stream|a,b\n\n");
    // The token is part of both request paths, so a logged address would give it away.
    EXPECT_EQ(CountLogged("secret"), 0);
}

TEST(PerformanceTest, WithoutATokenResultsGoToTheOutbox)
{
    Platform::Files().Write("table.csv", "a,b\n");
    Component& sender = Spawn<Component>();
    int completions = 0;
    TelegramSender::SendTextMessage(sender, "done");
    TelegramSender::SendFileMessage(sender, "table.csv", [&] { ++completions; });
    TelegramSender::SendFileMessage(sender, "missing.csv", [&] { ++completions; });
    RunFrames();

    EXPECT_THAT(Platform::Files().List("Outbox"), testing::ElementsAre("message.html", "table.csv"));
    // The missing file logs an invalid path and does not complete, so only table.csv counts.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CountLogged("Invalid path"), 1);
}

TEST(PerformanceTest, ThePopupAnswersItsButton)
{
    PerformanceTestPopup& popup = Instantiate(BuildPerformanceTestPopup, Scenes::Root());
    int clicks = 0;
    popup.OnClicked.SubscribeForever([&] { ++clicks; });
    popup.SetButtonText(PerformanceTest::Bot::disableInternetLabel);
    popup.Show();
    RunFrames();
    Tap("Disable internet");
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace sawline::test
