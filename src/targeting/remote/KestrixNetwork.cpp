#include "targeting/remote/KestrixNetwork.h"

#include "core/config/ServicesConfig.h"
#include "core/network/BackOff.h"
#include "core/network/HttpStatusName.h"
#include "core/network/Requests.h"
#include "core/scenes/OnDemand.h"
#include "engine/platform/Platform.h"
#include "targeting/remote/FirstStartHandler.h"
#include "targeting/remote/KXReceiveData.h"
#include "targeting/remote/KestrixCache.h"
#include "targeting/remote/KestrixVariables.h"
#include "targeting/standins/LocalRemoteConfig.h"

#include <fmt/core.h>

namespace sawline {

namespace {

// Hosts the exchanges and the waits between them.
class MonoKX : public KeptSingleton<MonoKX> {};

void TryPostRegisration(KXRequest& request)
{
    if (request.contains(KXKeys::eventId) && FirstStartHandler::IsFirstStart())
        request[KXKeys::eventId] = "registration";
}

void TryAddDelay(KXRequest& request)
{
    const std::optional<LocalTime> created = CreationTimeOf(request);
    if (request.contains(KXKeys::delay) && created)
        request[KXKeys::delay] = std::chrono::duration<double>(Platform::Clock().LocalNow() - *created).count();
}

void TryAddDebugMode(KXRequest& request)
{
    if (KXSettingsSO::Settings().DebugMode && !request.contains("debug"))
        request["debug"] = true;
}

HttpRequest ToPost(KXRequest request)
{
    TryAddDelay(request);
    TryAddDebugMode(request);
    request.erase(KXKeys::time);

    const KXSettingsSO& settings = KXSettingsSO::Settings();
    return {.method = HttpMethod::Post,
            .url = AddressOrStandIn(settings.URL, "remote-config", AnswerRemoteConfigLocally),
            .headers = {{"Authorization", "Bearer " + settings.ApiToken},
                        {"Accept", "application/json"},
                        {"Content-Type", "application/json"}},
            .body = JsonValue(std::move(request)).Write(JsonValue::Layout::Indented),
            .timeout = settings.RequestTimeout};
}

} // namespace

void KestrixNetwork::PostRequest(KXRequest request, std::function<void()> callback)
{
    onResponse = std::move(callback);
    TryPostRegisration(request);
    KestrixCache::AddRequest(std::move(request), isPost);
    TryPostNext();
}

void KestrixNetwork::TryPostNext()
{
    if (isPost || !KestrixCache::HasCacheRequest())
        return;
    if (Platform::Network().IsReachable())
        OnDemand<MonoKX>("MonoKX").StartTask(PostV2(KestrixCache::GetOldestRequest()));
    else
        OnRequestErrorV2("No internet!", "Check your connection!");
}

Routine KestrixNetwork::PostV2(KXRequest request)
{
    isPost = true;
    const HttpRequest post = ToPost(std::move(request));
    OnSend.Raise(post.body);
    HttpResponse response;
    co_await Exchange(post, response);
    isPost = false;

    if (response.IsSuccess())
        OnRequestSuccessV2(response.body);
    else if (response.status == 0)
        OnRequestErrorV2("HttpRequestException", response.error);
    else
        OnRequestErrorV2(HttpStatusName(response.status), response.body);
}

void KestrixNetwork::OnRequestSuccessV2(const std::string& responseBodyText)
{
    const std::optional<KXReceiveData> reply = KXReceiveData::Parse(responseBodyText);
    if (!reply) {
        OnRequestErrorV2("Invalid body", responseBodyText);
        return;
    }
    retryAttempt = 0;
    if (FirstStartHandler::IsFirstStart())
        FirstStartHandler::FirstStartOK();
    OnReceive.Raise(responseBodyText);
    if (reply->Hash)
        KestrixCache::RemoveRequest(*reply->Hash);
    OnReceiveResult(*reply);
    TryPostNext();
}

void KestrixNetwork::OnReceiveResult(const KXReceiveData& result)
{
    if (result.Vars && result.Cohort != KXCohorts::control && result.Cohort != KXCohorts::forcedControl)
        KestrixVariables::UpdateValues(*result.Vars);
    if (result.Cohort)
        BaseParams::AddCohort(*result.Cohort);
    if (result.Country_code)
        BaseParams::AddCountryCode(*result.Country_code);
    if (result.Experiment_id)
        BaseParams::AddExperimentID(*result.Experiment_id);
    HandleCallback();
}

void KestrixNetwork::OnRequestErrorV2(std::string_view statusCode, std::string_view responseBodyText)
{
    if (FirstStartHandler::IsFirstStart())
        FirstStartHandler::FirstStartError();
    KestrixCache::AddDelay();
    HandleCallback();
    OnError.Raise(fmt::format("KX error!!! Status code: {}\nWith message: {}", statusCode, responseBodyText));
    OnDemand<MonoKX>("MonoKX").StartTask(RetryRequest());
}

void KestrixNetwork::HandleCallback()
{
    if (const std::function<void()> callback = std::exchange(onResponse, nullptr))
        callback();
}

Routine KestrixNetwork::RetryRequest()
{
    co_await UnscaledSeconds(BackOffSeconds(++retryAttempt));
    TryPostNext();
}

} // namespace sawline
