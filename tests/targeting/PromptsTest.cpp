#include "LoggedEvents.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "progression/levels/LevelTracker.h"
#include "support/LogWatch.h"
#include "targeting/consent/UserConsentManager.h"
#include "targeting/prompts/OfflineBlocker.h"
#include "targeting/prompts/RateUsController.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/standins/LocalConsentSdk.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

// Makes the SDK messages part of the log, which the consent tests count.
const std::string sdkLog = R"(GameConfig.ActiveLogCategories=["SDK"])";

TEST(Consent, APlatformThatNeverAnswersHoldsTheLevelForTwentySeconds)
{
    struct Silent : LocalConsentSdk {
        bool IsInitialized() const override { return false; }
    };
    Sdks::Shared().consent = std::make_unique<Silent>();
    Session session({.settings = {sdkLog}});
    // The level is still 0 after 20 seconds and is 1 after 22, so the hold ends between those two,
    // without an answer from the platform.
    RunScript(session, "wait 1\ntap Accept\nwait 19\ncheck level == 0\nwait 2\ncheck level == 1");
    EXPECT_EQ(CountLogged("CMP step skipped because of timeout."), 1);
}

TEST(Consent, OutsideItsRegionsThePlatformIsNeitherAskedNorOffered)
{
    Session session({.settings = {sdkLog, R"(services.standIns.countryCode="NZ")"}});
    RunScript(session, "enter-level\nwait 0.5\ntap Settings\nwait 0.5");
    EXPECT_EQ(CountLogged("User region is not in CMP regions: NZ"), 1);
    EXPECT_FALSE(UserConsentContext::Cmp.Exists());
    EXPECT_FALSE(TryTap(session, "PrivacySettings"));
}

TEST(Consent, TheSettingsReopenBothScreens)
{
    Session session({.settings = {sdkLog}});
    // One of the two consents comes from entering the level, the other from reopening the screen
    // through ConsentSettings. The single link is the privacy policy.
    RunScript(session, "enter-level\nwait 0.5\ntap Settings\nwait 0.5\ntap PrivacySettings\ntap ConsentSettings\n"
                       "tap PrivacyPolicy\ntap Accept\nwait 0.1\ntap Close");
    EXPECT_EQ(CountLogged("CMP consents received 1"), 2);
    EXPECT_EQ(CountLogged("Opened link"), 1);
}

TEST(OfflineBlocker, FollowsTheNetworkInALevelWithoutFlashingAtTheStart)
{
    Session session;
    EnterLevel(session);
    EXPECT_FALSE(session.WaitUntil(OfflineBlocker::IsEnabled, 2));
    RunScript(session, "offline\nexpect \"No connection\" 5");
    // The cover takes the tap, so the button below it cannot be reached.
    EXPECT_FALSE(TryTap(session, "Settings"));

    // The network is still off here. Loading a level passes through scene 0, where the cover must
    // go away, and it has to return once the level is up.
    SceneLoader::Instance->LoadScene(1);
    session.WaitUntil([] { return Scenes::ActiveIndex() == 0; }, 1);
    EXPECT_FALSE(OfflineBlocker::IsEnabled());
    RunScript(session, "expect \"No connection\" 1\nonline\nwait 1.1\ntap Settings");
}

TEST(OfflineBlocker, ComesWithAFirstPollThatFindsNoNetwork)
{
    Session session({.settings = {R"(services.network.reachability="Offline")"}});
    RunScript(session, "enter-level\nexpect \"No connection\" 1.1");
}

TEST(RateUs, AsksOncePerTriggerAndOpensTheStoreOnlyForFiveStars)
{
    Session session;
    EnterLevel(session);
    // The level is set before its scene loads. The waits leave time for the last prompt to close
    // and for a new one to appear.
    const auto startLevelThree = [&] {
        session.Wait(0.5);
        LevelTracker::SetActiveLevel(3);
        SceneLoader::Instance->LoadScene(3);
        session.Wait(1.5);
    };
    // Calls the controller's handler directly, as if the popup for a wagon of this level had
    // closed, and tells whether the prompt is showing.
    const auto unlockWagon = [&](int level) {
        Scenes::FindFirst<RateUsController>()->OnWagonPopupClosed(level);
        session.Wait(0.5);
        return IsTextVisible("Rate us!");
    };

    startLevelThree();
    // Nothing can be sent until a star is chosen. After that the last choice counts: Star5 and
    // then Star4 gives 4, which opens no store link.
    EXPECT_FALSE(TryTap(session, "Rate"));
    RunScript(session, "tap Star5\ntap Star4\nwait 0.5\ntap Rate\nwait 0.5");
    EXPECT_EQ(CountLogged("Opened link"), 0);
    EXPECT_FALSE(unlockWagon(7)) << "It has asked in this level";

    // A new level allows a new prompt, but level_begin has been used up, so none shows by itself.
    // Level 6 is too low for the wagon trigger and 7 is enough.
    startLevelThree();
    EXPECT_FALSE(unlockWagon(6));
    EXPECT_TRUE(unlockWagon(7));
    RunScript(session, "tap Star5\nwait 0.5\ntap Rate");
    EXPECT_EQ(CountLogged("Opened link"), 1);
    EXPECT_THAT(LoggedEvents("product", "rate_us"), ElementsAre(HasSubstr(R"(4,"show_reason":"level_begin")"),
                                                                HasSubstr(R"(5,"show_reason":"wagon_lvl7)")));
}

} // namespace
} // namespace sawline
