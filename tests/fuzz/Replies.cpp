/*
 * Answers the game's requests for its configuration and for the time with contents of the input.
 */
#include "fuzz/Replies.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "targeting/remote/KXRequest.h"

namespace sawline::fuzz {
namespace {

// Names under .invalid are reserved and never resolve.
constexpr auto configUrl = "https://config.invalid/";
constexpr auto timeUrl = "https://time.invalid/";

} // namespace

void RedirectServices()
{
    Assets::Override("services.remoteConfig.URL", configUrl);
    Assets::Override("services.network.timeUrl", timeUrl);
}

void ServeReplies(const FuzzInput& input)
{
    // The handler keeps its own copy of the reply, as it can be called after the input is gone.
    Platform::Http().Serve(configUrl, [reply = ContentOf(input, configReply)](const HttpRequest& request) {
        constexpr std::string_view placeholder = "\"$hash\"";
        std::string body = reply;
        // The quotes belong to the placeholder, because Write brings its own: "$hash" becomes "1"
        // if the request's hash is "1". Only the first one is replaced, and a reply without one
        // leaves the request unparsed.
        if (const size_t at = body.find(placeholder); at != body.npos)
            body.replace(at, placeholder.size(), JsonValue::Parse(request.body)[KXKeys::hash].Write());
        return HttpResponse{.status = 200, .body = body};
    });
    Platform::Http().Serve(timeUrl, [reply = ContentOf(input, timeReply)](const HttpRequest&) {
        return HttpResponse{.status = 200, .body = reply};
    });
}

} // namespace sawline::fuzz
