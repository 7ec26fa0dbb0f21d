/*
 * Exercises the remote configuration client from request to tuned game. Kestrix puts events in the
 * queue of KestrixCache, KestrixNetwork sends them, and a reply carrying the request's hash takes
 * the request off the queue and updates the variables. Nothing moves unless frames run, so the
 * tests step frames until the queue is empty or an error arrives. Tests about restarts use a
 * separate process for each launch, so that only stored state passes from one to the next.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "playtest/Interface.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "support/OwnProcess.h"
#include "support/TlsServer.h"
#include "targeting/remote/Kestrix.h"
#include "targeting/remote/KestrixCache.h"
#include "targeting/remote/KestrixNetwork.h"
#include "targeting/remote/KestrixSetup.h"
#include "train/movement/TrainMovementConfig.h"
#include "world/level/LevelBalance.h"

#include <thread>

#include <gmock/gmock.h>

namespace sawline {
namespace {

using namespace test;
using namespace testing;

constexpr auto token = "secret-token";

// Answers the request by its hash, with those further members.
HttpResponse Reply(const HttpRequest& request, std::string_view members)
{
    // The request says "hash" and the reply "Hash". Replies in these tests mix the case of their
    // member names, as in VARS and Experiment_id, and have to be understood all the same.
    JsonValue reply = JsonValue::Parse(members);
    reply["Hash"] = JsonValue::Parse(request.body)["hash"];
    return {200, reply.Write()};
}

void UseService(const std::string& url)
{
    // Has to run before the client starts, or the first request would not go to this service.
    Assets::Override("services.remoteConfig.URL", url);
    Assets::Override("services.remoteConfig.ApiToken", token);
}

bool AwaitEmptyQueue()
{
    // A failed request stays queued, so an empty queue means that all of them were answered.
    return RunFramesUntil([] { return !KestrixCache::HasCacheRequest(); });
}

TEST(RemoteConfig, ARepliesVariablesTuneTheGameAndOutlastTheServer)
{
    // Checked in both processes. The second one reaches no server, so there the same values must
    // come from what the first one stored.
    const auto expectTunedGame = [] {
        EXPECT_EQ(TrainMovementConfig::WagonWeight, 0.5f);
        EXPECT_EQ(DifficultyInputs::Current().remoteDifficulty, 2.5f);
        EXPECT_THAT(Kestrix::Info(), FieldsAre("b", "80", "NZ", "6900000000000000", "17"));
    };
    InOwnProcess([&] {
        const TlsServer server([](const HttpRequest& request) {
            return Reply(request, R"({"VARS": {"wagonWeight": 0.5, "mining_difficulty": 2.5, "unused": null},
                                      "cohort": "b", "country_code": "NZ", "Experiment_id": 17})");
        });
        server.Trust();
        UseService(server.Url("/api"));
        Assets::Override("services.remoteConfig.DebugMode", true);
        const playtest::Session session;
        ASSERT_TRUE(AwaitEmptyQueue());
        expectTunedGame();

        const HttpRequest request = server.Requests().at(0);
        EXPECT_EQ(request.method, HttpMethod::Post);
        EXPECT_THAT(request.headers,
                    IsSupersetOf({Pair("Authorization", "Bearer secret-token"), Pair("Accept", "application/json"),
                                  Pair("Content-Type", "application/json")}));
        // Parsing and writing again gives the body one fixed spacing to match. Device name and
        // hash vary; the group of 80 follows from the device id.
        EXPECT_THAT(JsonValue::Parse(request.body).Write(),
                    MatchesRegex(R"(\{"app":"sawline","version":"[0-9.]+","source":"organic","platform":"default",)"
                                 R"("device_id":"6900000000000000","device":"[^"]*","sdk_version":"1.2.6",)"
                                 R"("hash":"[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}","group":80,)"
                                 R"("event_id":"registration","debug":true\})"));
        // Neither the token nor the server's address may show up in the log, even with debug mode
        // on.
        EXPECT_EQ(CountLogged(token) + CountLogged(server.Url()), 0);
    });
    InOwnProcess([&] {
        // Nothing answers at this address. Initialization has to finish regardless, with the
        // stored values in force.
        UseService("https://127.0.0.1:1");
        playtest::Session session;
        playtest::EnterLevel(session);
        EXPECT_TRUE(RunFramesUntil([] { return KestrixSetup::isInitialized; }));
        expectTunedGame();
    });
}

TEST(RemoteConfig, TheQueueKeepsItsOrderThroughBackOffAndARestart)
{
    InOwnProcess([] {
        std::vector<int> failureTimes;
        // Subscribed before the session starts, or the failure at second 0 would be missed.
        KestrixNetwork::Shared().OnError.SubscribeForever(
            [&] { failureTimes.push_back(static_cast<int>(Time::UnscaledNow())); });
        Platform::Replace<FixedReachability>(false);
        playtest::Session session;
        EXPECT_TRUE(KestrixSetup::isInitialized);
        session.Wait(200);
        // The pauses double from 2 seconds up to 64 and then stay there: 62 + 64 = 126 and 126 +
        // 64 = 190. The next try would come at 254, after the wait has ended.
        EXPECT_THAT(failureTimes, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
        // Queued behind the registration that has not got through yet, and left for the next
        // process to send.
        Kestrix::ReportEvent("second");
    });
    InOwnProcess([] {
        // The first request is refused, so the registration has to be sent again before anything
        // queued after it.
        const TlsServer server([isFirst = true](const HttpRequest& request) mutable {
            return std::exchange(isFirst, false) ? HttpResponse{500} : Reply(request, "{}");
        });
        server.Trust();
        UseService(server.Url());
        const playtest::Session session({.seed = 3600}); // an hour later
        ASSERT_TRUE(AwaitEmptyQueue());

        std::vector<JsonValue> events;
        for (const HttpRequest& request : server.Requests())
            events.push_back(JsonValue::Parse(request.body)["event_id"]);
        // The two events of the first run come before the initialization that this run added.
        EXPECT_THAT(events, ElementsAre("registration", "registration", "second", "initialization"));
        JsonValue first = JsonValue::Parse(server.Requests().front().body);
        // The registration was queued without a network, and it carries this cohort from that
        // time. Its delay counts from when it was queued, not from the start of this process.
        EXPECT_EQ(first["cohort"], JsonValue("forced_control"));
        EXPECT_THAT(first["delay"].AsNumber(), Optional(AllOf(Ge(3600), Lt(3700))));
    });
}

TEST(RemoteConfig, EveryFailureLeavesTheRequestQueued)
{
    // Pairs a reply with the start of the error text it must cause. Status 0 marks the reply that
    // comes too late rather than one that is really sent.
    const std::vector<std::pair<HttpResponse, std::string>> failures{
        {{500, "down"}, "InternalServerError\nWith message: down"},
        {{200, "<html>"}, "Invalid body"},
        {{200, ""}, "Invalid body"},
        {{200, "null"}, "Invalid body"},
        {{200, R"({"vars": 3})"}, "Invalid body"},
        {{0}, "HttpRequestException\nWith message: Timeout"}};
    // Hands out the failures in the order of the table and good replies after that. The two-second
    // sleep outlasts the request timeout of 1.5 seconds.
    const TlsServer server([&, next = size_t{0}](const HttpRequest& request) mutable {
        const HttpResponse response = next < failures.size() ? failures[next++].first : Reply(request, "{}");
        if (response.status == 0)
            std::this_thread::sleep_for(std::chrono::seconds(2));
        return response;
    });
    UseService(server.Url());
    Assets::Override("services.remoteConfig.RequestTimeout", 1.5);

    std::string error;
    KestrixNetwork::Shared().OnError.SubscribeForever([&](const std::string& text) { error = text; });
    // Takes the error text out once it has arrived, so that the next call waits for a new one
    // instead of seeing the old.
    const auto expectFailure = [&](const std::string& status) {
        ASSERT_TRUE(RunFramesUntil([&] { return !error.empty(); }));
        EXPECT_THAT(std::exchange(error, {}), StartsWith("KX error!!! Status code: " + status));
        EXPECT_TRUE(KestrixCache::HasCacheRequest());
    };
    // A single frame of 64 seconds is as long as the longest pause between tries.
    const auto skipBackOff = [] { RunFrames(1, 64); };

    int callbacks = 0;
    Kestrix::Initialize([&] { ++callbacks; });
    expectFailure("HttpRequestException");
    // The connection fails before a request gets through, so the server's handler has not used up
    // any entry of the table.
    EXPECT_THAT(server.Requests(), IsEmpty()) << "The certificate is not trusted yet";

    server.Trust();
    for (const auto& [response, status] : failures) {
        skipBackOff();
        expectFailure(status);
    }
    skipBackOff();
    EXPECT_TRUE(AwaitEmptyQueue());
    // Seven failures came before the good reply, one for the certificate and six from the table,
    // yet the callback ran once.
    EXPECT_EQ(callbacks, 1);
}

TEST(RemoteConfig, TheFirstCohortStaysAndAControlCohortGetsNoVariables)
{
    std::string members;
    UseService("https://service.test");
    // The handler refers to members, so assigning it in the loop below changes the next reply.
    Platform::Http().Serve("https://service.test", [&](const HttpRequest& request) { return Reply(request, members); });
    const FloatKX speed(1, "speed");

    // The first cohort named is kept, but whether variables apply depends on the cohort in the
    // reply itself. Control in the second reply leaves speed at 2; "b" in the third lets 4
    // through, although the stored cohort remains control.
    const std::tuple<const char*, float, const char*> replies[] = {
        {R"({"vars": {"speed": 2.0}})", 2, "null"},
        {R"({"vars": {"speed": 3.0}, "cohort": "control"})", 2, "control"},
        {R"({"vars": {"speed": 4.0}, "cohort": "b"})", 4, "control"},
        {R"({"vars": {"speed": 5.0}, "cohort": null})", 5, "control"}};
    for (const auto& [reply, value, cohort] : replies) {
        members = reply;
        Kestrix::ReportEvent("test");
        ASSERT_TRUE(AwaitEmptyQueue());
        EXPECT_EQ(speed.Value(), value) << reply;
        EXPECT_EQ(Kestrix::Info().Cohort, cohort) << reply;
    }
}

} // namespace
} // namespace sawline
