/*
 * Answers callers who ask whether a connection works. Requests wait in a queue and share one
 * running probe; the queue is emptied by whatever comes first, be it the probe's result, a poll in
 * OnFrame, or a new request made while the platform reports no connection. Only polls change the
 * flag behind IsInternetReachable, while a probe's result goes to the callbacks and decides which
 * address is probed next.
 */
#include "core/network/NetworkConnectionService.h"

#include "core/config/ServicesConfig.h"
#include "core/network/Requests.h"
#include "engine/platform/Platform.h"

namespace sawline {

namespace {

constexpr float requestTimeout = 10;
constexpr float requestInterwalWithInternetReachable = 5;
constexpr float requestInterwalWithInternetNotReachable = 1;
constexpr int firstErrorStatus = 400;

// None for the game's own server while there is no key to hold it to.
std::optional<HttpRequest> ProbeRequest(bool isPrimary)
{
    const NetworkSettings& settings = Config<ServicesConfig>().network;
    if (isPrimary && !settings.primaryUrl.empty() && settings.primaryPublicKey.empty())
        return std::nullopt;
    return HttpRequest{.method = HttpMethod::Head,
                       .url = AddressOrStandIn(isPrimary ? settings.primaryUrl : settings.fallbackUrl, "probe",
                                               [](const HttpRequest&) { return HttpResponse{.status = 200}; }),
                       .timeout = requestTimeout,
                       .pinnedKey = isPrimary ? settings.primaryPublicKey : ""};
}

} // namespace

void NetworkConnectionService::SendReachabilityRequest(Action onReachable, Action onNotReachable,
                                                       const Action& onAwaitingResponse)
{
    // Queued before the check, so that without a connection HandleAllCallbacks answers this
    // request together with those already waiting.
    internetReachabilityCallbacks.push({std::move(onReachable), std::move(onNotReachable)});
    if (!Platform::Network().IsReachable()) {
        request.Stop();
        HandleAllCallbacks(false);
        return;
    }
    if (onAwaitingResponse)
        onAwaitingResponse();
    // A probe that is already running will answer this caller too, so it is not restarted.
    if (!HasActiveRequest())
        request.Restart(*this, Probe());
}

void NetworkConnectionService::OnCreate()
{
    const ReachabilitySource source = Config<ServicesConfig>().network.reachability;
    // Any source other than these two leaves the installed reachability in place.
    if (source == ReachabilitySource::Offline)
        Platform::Replace<FixedReachability>(false);
    else if (source == ReachabilitySource::System)
        Platform::Replace<SystemReachability>();
}

void NetworkConnectionService::OnFrame()
{
    const float interval =
        isInternetReachable ? requestInterwalWithInternetReachable : requestInterwalWithInternetNotReachable;
    // Probe sets the same start time, so a probe begun at second 12 holds the next poll back until
    // second 17 while the flag is up. The probe itself may take 10 seconds, so that poll can
    // answer its callers first.
    if (Time::UnscaledNow() - requestStartTime < interval)
        return;
    requestStartTime = Time::UnscaledNow();
    // Set before the change event can be raised, so its listeners already see HasPolled as true.
    hasPolled = true;
    SetInternetReachable(Platform::Network().IsReachable());
    HandleAllCallbacks(isInternetReachable);
}

void NetworkConnectionService::SetInternetReachable(bool value)
{
    // The new value is stored before the event, so listeners that read the flag agree with the
    // argument. A first poll without a connection raises nothing, because the flag starts as
    // false.
    if (std::exchange(isInternetReachable, value) != value)
        OnInternetReachabilityChanged.Raise(value);
}

Routine NetworkConnectionService::Probe()
{
    requestStartTime = Time::UnscaledNow();
    HttpResponse response;
    if (const std::optional<HttpRequest> probe = ProbeRequest(probesPrimary))
        co_await Exchange(*probe, response);

    // A redirect such as 302 counts as reachable, while 404 and 500 do not.
    const bool reachable = response.status != 0 && response.status < firstErrorStatus;
    // A failure switches between the primary and the fallback address for the next probe; a
    // success stays with the address that answered.
    if (!reachable)
        probesPrimary = !probesPrimary;
    HandleAllCallbacks(reachable);
}

void NetworkConnectionService::HandleAllCallbacks(bool reachable)
{
    while (!internetReachabilityCallbacks.empty()) {
        // Taken off the queue before it is called, because an answer may send a new request and so
        // push to this queue while the loop runs.
        const InternetReachabilityCallbacks callbacks = std::move(internetReachabilityCallbacks.front());
        internetReachabilityCallbacks.pop();
        if (const Action& answer = reachable ? callbacks.onReachable : callbacks.onNotReachable)
            Guarded("a reachability answer", answer);
    }
}

} // namespace sawline
