#include "targeting/ads/ADS.h"
#include "LoggedEvents.h"
#include "playtest/Interface.h"
#include "playtest/Script.h"
#include "support/Frames.h"
#include "support/OwnProcess.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/standins/AnswerLater.h"
#include "targeting/standins/LocalAdMediation.h"
#include "train/locomotive/Locomotive.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

// Offers an interstitial in every frame and closes each that comes. Gives the game times at which they came.
std::vector<float> InterstitialsUntil(Session& session, float endTime)
{
    std::vector<float> times;
    // The handler refers to the local list, so it has to be unsubscribed before the function
    // returns.
    const SubscriptionId watch =
        ADS::Instance->OnInterstitialDisplayed.SubscribeForever([&] { times.push_back(Time::Now()); });
    for (size_t closed = 0; Time::Now() < endTime; session.Frame()) {
        ADS::Instance->TryShowInterstitial("test");
        // A new entry in the list means that an ad is on screen and has to be closed before the
        // loop can go on.
        if (closed < times.size()) {
            RunScript(session, "wait 5\ntap CloseAd");
            ++closed;
        }
    }
    ADS::Instance->OnInterstitialDisplayed.Unsubscribe(watch);
    return times;
}

TEST(Ads, InterstitialsKeepTheGracePeriodAcrossRunsAndThenTheirInterval)
{
    InOwnProcess([] {
        Session session({.fps = 10});
        EnterLevel(session);
        EXPECT_THAT(InterstitialsUntil(session, 100), IsEmpty());
        // The process ends without saving, so the session is closed explicitly for the next run to
        // build on.
        session.Close();
    });
    InOwnProcess([] {
        Session session({.fps = 16}); // exact in binary, so the timer lands on 0
        EnterLevel(session);
        // The ads come 63 s apart, so a fourth would be due at about 272, after the end at 220.
        EXPECT_THAT(InterstitialsUntil(session, 220),
                    ElementsAre(FloatNear(83, 1), FloatNear(146, 1), FloatNear(209, 1)));
        EXPECT_EQ(ADS::InterstitialsCount(), 3);
    });
}

TEST(Ads, TheRemoteFlagStopsInterstitials)
{
    // With no delay, the grace period cannot be what keeps the list empty.
    Session session({.fps = 10, .settings = {"AdsConfig.adDelay=0", "services.standIns.isAdsDisabledRemotely=true"}});
    EnterLevel(session);
    EXPECT_THAT(InterstitialsUntil(session, 100), IsEmpty());
}

// Enters a level and waits 11 s, longer than the interstitial interval of 10, so that an
// interstitial is already due when a test begins. The counter shows how often the reward was paid.
class RewardedAd : public Test {
protected:
    RewardedAd() { Run("enter-level\nwait 11"); }

    void Run(const std::string& script) { RunScript(session, script); }
    void Show()
    {
        ADS::Instance->TryShowRewardedAd("test", [this] { ++rewards; });
    }

    Session session{{.settings = {"AdsConfig.adDelay=0", "AdsConfig.interstitialInterval=10"}}};
    int rewards = 0;
};

TEST_F(RewardedAd, HoldsTheGameAndPaysOnlyWhenWatchedToItsEnd)
{
    Run("hold 1");
    Show();
    Run("wait 0.1");
    const Vec3 trainPosition = Locomotive::Instance->GetTransform().Position();
    const float gameTime = Time::Now();
    // A minute in the background must not count as watching: the ad still has a second to go
    // afterwards.
    Run("hold 2\nbackground\nwait 60\nforeground\nexpect \"Reward in 1\"");
    EXPECT_EQ(Locomotive::Instance->GetTransform().Position(), trainPosition);
    EXPECT_EQ(Time::Now(), gameTime);
    Run("tap CloseAd\nwait 0.5");
    EXPECT_EQ(rewards, 0);
    // An ad closed early does not restart the wait for the next interstitial.
    EXPECT_LT(ADS::Instance->InterstitialTimer(), 0);

    Show();
    Run("expect \"Reward earned!\" 3.2");
    // Asking for an interstitial while the rewarded ad is still open must not cost the player the
    // reward, which is paid on closing and not before.
    ADS::Instance->TryShowInterstitial("a sale");
    EXPECT_EQ(rewards, 0);
    Run("tap CloseAd\nwait 0.5");
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ADS::RewardsCount(), 1);
    EXPECT_THAT(LoggedEvents("product", "video_ads_watch"), ElementsAre(HasSubstr("canceled"), HasSubstr("watched")));
}

TEST_F(RewardedAd, BreaksOffTheCountdownToAnInterstitial)
{
    ADS::Instance->TryShowInterstitial("test");
    Run("expect \"AD WILL START IN   1\" 3");
    Show();
    // The 5 s after closing outlast what was left of the countdown, so an interstitial that was
    // still pending would have been counted.
    Run("wait 1\ntap CloseAd\nwait 5\ntap Settings");
    EXPECT_EQ(ADS::InterstitialsCount(), 0);
    EXPECT_GT(ADS::Instance->InterstitialTimer(), 0);
}

TEST(Ads, FailedLoadsAreRetriedEverLaterAndAMissIsReported)
{
    // Static because a local class cannot use the automatic variables of the function around it.
    static std::vector<int> loadTimes;
    struct NoFill : LocalAdMediation {
        void Load(AdType type, const std::string&) override
        {
            if (type == AdType::Rewarded)
                loadTimes.push_back(static_cast<int>(Time::Now()));
            AnswerLater([=, this] { Callbacks(type).OnLoadFailed.Raise(); });
        }
    };
    // Set before ADS is spawned, so that its very first load already fails.
    Sdks::Shared().adMediation = std::make_unique<NoFill>();
    auto& ads = Spawn<ADS>();
    RunSeconds(200);
    // The gaps are 2, 4, 8, 16, 32, 64 and 64: they double up to a limit of 64 s. The next try
    // would come at 254, after the 200 s run here.
    EXPECT_THAT(loadTimes, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));

    ads.TryShowRewardedAd("gift", [] { ADD_FAILURE(); });
    ads.TryShowInterstitial("sale");
    // No frame has run since the request, so the timer still shows the full 60.
    EXPECT_EQ(ads.InterstitialTimer(), 60);
    EXPECT_THAT(LoggedEvents("product", "video_ads"), AllOf(SizeIs(2), Each(HasSubstr("not_available"))));
}

} // namespace
} // namespace sawline
