/*
 * Tests the server clock against canned HTTP answers, and the reachability check against a local
 * TLS server and a fixed platform state. The probe fixture serves both addresses from one server
 * and tells them apart by path, so its outcome string shows the callbacks first and then the
 * requests that really arrived. A connection refused during the handshake leaves no request there.
 */
#include "core/network/DateTimeService.h"
#include "core/network/NetworkConnectionService.h"
#include "core/text/TimeTexts.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "support/Frames.h"
#include "support/TlsServer.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;
using testing::ElementsAre;

TEST(ServerTime, AsksEveryMinuteUntilADateArrivesAndCountsOnFromIt)
{
    // Refused in turn are a good date under status 500, a missing date, a body that is no JSON,
    // and 29 February in a year without one. The last is accepted although it has an extra zone
    // and no minutes, which count as 0.
    const std::vector<HttpResponse> answers{
        {500, R"({"year": 2024, "month": 5, "day": 1})"},
        {200, "{}"},
        {200, "<html>"},
        {200, R"({"year": 2023, "month": 2, "day": 29})"},
        {200, R"({"year": 2024, "month": 5, "day": 1, "hour": 12, "zone": "UTC"})"}};
    size_t asked = 0;
    Assets::Override("services.network.timeUrl", "https://time.test/time.php");
    Platform::Http().Serve("https://time.test", [&](const HttpRequest&) { return answers.at(asked++); });
    const auto& service = Spawn<DateTimeService>();

    RunSeconds(239);
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(service.HasServerTime());
    EXPECT_LT(std::chrono::abs(service.DateTimeNow() - Platform::Clock().UtcNow()), std::chrono::seconds(1));

    // The fifth request goes out at 240 s and the run ends at 360.5, so 120.5 s are added to
    // 12:00:00. A further request would throw in at().
    RunSeconds(121.5);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(Helpers::SerializeTime(service.DateTimeNow()), "2024-5-1-12-2-0");
}

class Probe : public testing::Test {
protected:
    // The answers to that many requests in a row, with "p" for a probe that reached the game's server and "f" for
    // one that reached the fallback.
    std::string Outcomes(const std::string& key, int count)
    {
        Assets::Override("services.network.primaryUrl", server.Url("/p"));
        Assets::Override("services.network.primaryPublicKey", key);
        Assets::Override("services.network.fallbackUrl", server.Url("/f"));
        auto& service = Spawn<NetworkConnectionService>();
        service.SetEnabled(false); // or a poll could answer first

        std::string outcomes;
        for (int i = 0; i < count; ++i) {
            service.SendReachabilityRequest([&] { outcomes += "yes "; }, [&] { outcomes += "no "; });
            EXPECT_TRUE(RunFramesUntil([&] { return !service.HasActiveRequest(); }));
        }
        for (const HttpRequest& request : server.Requests())
            outcomes += request.url.substr(1);
        return outcomes;
    }

    static HttpResponse Answer(const HttpRequest&) { return {.status = 200}; }

    TlsServer server{Answer};
};

TEST_F(Probe, StaysWithAServerThatCarriesThePinnedKey)
{
    server.Trust();
    EXPECT_EQ(Outcomes(server.PublicKey(), 2), "yes yes pp");
}

TEST_F(Probe, RefusesAnotherKeyAndMovesToTheFallback)
{
    server.Trust();
    // The key comes from a second server, so the pin cannot match. No p appears because the
    // connection ends before the request, and from then on the fallback answers.
    EXPECT_EQ(Outcomes(TlsServer(Answer).PublicKey(), 3), "no yes yes ff");
}

TEST_F(Probe, AnEmptyPinAcceptsNobody)
{
    server.Trust();
    EXPECT_EQ(Outcomes("", 2), "no yes f");
}

TEST_F(Probe, RefusesAnUntrustedCertificate)
{
    // Without Trust the fallback fails as well, and neither attempt gets as far as a request.
    EXPECT_EQ(Outcomes(server.PublicKey(), 2), "no no ");
}

TEST(Reachability, IsPolledSlowlyOnlineAndFastOfflineWhenRequestsFailAtOnce)
{
    auto& service = Spawn<NetworkConnectionService>();
    std::vector<std::pair<int, bool>> changes;
    service.OnInternetReachabilityChanged.SubscribeForever(
        [&](bool reachable) { changes.emplace_back(static_cast<int>(Time::UnscaledNow()), reachable); });

    RunSeconds(2);
    Platform::Replace<FixedReachability>(false);
    std::string calls;
    service.SendReachabilityRequest([&] { calls += "yes"; }, [&] { calls += "no"; }, [&] { calls += "waiting"; });
    EXPECT_EQ(calls, "no");

    RunSeconds(6.5);
    Platform::Replace<FixedReachability>(true);
    RunSeconds(10);
    // Seconds are cut to whole numbers. Online, the polls at 1 and 6 are five seconds apart, so
    // the loss at 2 is noticed at 6; the return at 8.5 is noticed at 9.
    EXPECT_THAT(changes, ElementsAre(std::pair(1, true), std::pair(6, false), std::pair(9, true)));
}

} // namespace
} // namespace sawline
