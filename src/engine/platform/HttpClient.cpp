#include "engine/platform/HttpClient.h"

#include "engine/platform/Platform.h"

namespace sawline {

HttpCall HttpClient::Send(HttpRequest request)
{
    auto call = std::make_shared<std::optional<HttpResponse>>();
    if (!Platform::Network().IsReachable())
        FailLater(call, "The network is unreachable");
    else if (const StandIn* standIn = FindStandIn(request.url))
        localAnswers.push_back({call, std::bind_front(*standIn, std::move(request))});
    else
        BeginTransfer(std::move(request), call);
    return call;
}

void HttpClient::Serve(std::string prefix, StandIn standIn)
{
    standIns[std::move(prefix)] = std::move(standIn);
}

void HttpClient::Poll()
{
    for (const LocalAnswer& answer : std::exchange(localAnswers, {})) {
        if (const HttpCall call = answer.call.lock())
            *call = answer.respond();
    }
    PollTransfers();
}

void HttpClient::BeginTransfer(HttpRequest, WeakCall call)
{
    FailLater(std::move(call), "Nobody answers at this address");
}

void HttpClient::FailLater(WeakCall call, std::string error)
{
    localAnswers.push_back({std::move(call), [error = std::move(error)] { return HttpResponse{.error = error}; }});
}

const HttpClient::StandIn* HttpClient::FindStandIn(const std::string& url) const
{
    // In descending order a prefix comes after the longer ones that begin with it.
    for (const auto& [prefix, standIn] : standIns) {
        if (url.starts_with(prefix))
            return &standIn;
    }
    return nullptr;
}

} // namespace sawline
