/*
 * Exercises the HTTP client against a local TLS server: what a request carries, what is refused
 * before it is sent, the time-out and the handlers that stand in for a host. Exchange sends a
 * request and runs frames until the call holds its answer, while Echo, on the server's side, puts
 * the URL and body it received into the response. A server's certificate is refused until the test
 * calls Trust().
 */
#include "engine/platform/Platform.h"
#include "support/Frames.h"
#include "support/TlsServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace sawline::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Pair;

HttpResponse Exchange(HttpRequest request)
{
    const HttpCall call = Platform::Http().Send(std::move(request));
    // Send() returns before any answer exists, and the frames run below fill the call in. If none
    // arrives, value_or() hands back an empty response, so the test fails on its expectations
    // instead of reading an empty optional.
    EXPECT_FALSE(call->has_value()) << "an answer must wait for a later frame";
    EXPECT_TRUE(RunFramesUntil([&] { return call->has_value(); }));
    return call->value_or(HttpResponse());
}

HttpResponse Echo(const HttpRequest& request)
{
    // At 500 ms this outlasts the 0.2 s time-out that one test sets.
    if (request.url == "/slow")
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return {.status = request.url == "/broken" ? 500 : 200, .body = request.url + request.body};
}

TEST(Http, CarriesMethodHeadersBodyAndStatus)
{
    const TlsServer server(Echo);
    server.Trust();
    // The explicit length of 3 keeps the zero byte, at which a plain C string would end.
    const std::string binary("a\0b", 3);

    EXPECT_EQ(Exchange({.url = server.Url("/time")}).body, "/time");
    EXPECT_TRUE(Exchange({HttpMethod::Head, server.Url()}).IsSuccess());
    EXPECT_EQ(Exchange({HttpMethod::Post, server.Url("/"), {{"Authorization", "Bearer x"}}, binary}).body,
              "/" + binary);
    const HttpResponse broken = Exchange({.url = server.Url("/broken")});
    EXPECT_EQ(broken.status, 500);
    EXPECT_EQ(broken.body, "/broken");

    const std::vector<HttpRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[1].method, HttpMethod::Head);
    EXPECT_EQ(requests[2].method, HttpMethod::Post);
    EXPECT_THAT(requests[2].headers, Contains(Pair("Authorization", "Bearer x")));
}

TEST(Http, SendsNothingToAServerItCannotTrust)
{
    const TlsServer server(Echo);
    const TlsServer other(Echo);
    EXPECT_THAT(Exchange({.url = server.Url()}).error, HasSubstr("certificate"));
    // A matching pin adds to the certificate check and does not replace it.
    EXPECT_THAT(Exchange({.url = server.Url(), .pinnedKey = server.PublicKey()}).error, HasSubstr("certificate"));

    server.Trust();
    EXPECT_THAT(Exchange({.url = server.Url(), .pinnedKey = other.PublicKey()}).error, HasSubstr("pinned"));
    EXPECT_THAT(Exchange({.url = server.Url(), .pinnedKey = "not a key"}).error, HasSubstr("pinned"));
    EXPECT_THAT(Exchange({.url = server.Url(), .headers = {{"A", "b\r\nC: d"}}}).error, HasSubstr("line break"));
    EXPECT_THAT(Exchange({.url = "file:///etc/hostname"}).error, HasSubstr("protocol"));
    // Checked before the good request below, which the server would record.
    EXPECT_TRUE(server.Requests().empty());

    EXPECT_TRUE(Exchange({.url = server.Url(), .pinnedKey = server.PublicKey()}).IsSuccess());
}

TEST(Http, GivesUpAfterTheTimeOutAndSurvivesAnAbandonedCall)
{
    const TlsServer server(Echo);
    server.Trust();
    HttpCall abandoned = Platform::Http().Send({.url = server.Url("/slow")});
    RunFrames();
    // Lets go of the call with its answer never taken; the exchange below then runs further frames
    // without it.
    abandoned.reset();

    EXPECT_THAT(Exchange({.url = server.Url("/slow"), .timeout = 0.2f}).error, HasSubstr("Timeout"));
}

TEST(Http, TheClosestStandInAnswersUnlessOffline)
{
    Platform::Http().Serve("local://", [](const HttpRequest&) { return HttpResponse{.status = 404}; });
    Platform::Http().Serve("local://time", Echo);

    EXPECT_EQ(Exchange({.url = "local://time/now"}).body, "local://time/now");
    EXPECT_EQ(Exchange({.url = "local://weather"}).status, 404);
    Platform::Replace<FixedReachability>(false);
    // Offline, even a registered handler is passed over, and the status stays 0.
    EXPECT_EQ(Exchange({.url = "local://time/now"}).status, 0);
}

} // namespace
} // namespace sawline::test
