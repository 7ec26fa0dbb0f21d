#pragma once

#include "core/helpers/SharedAsset.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "targeting/remote/KXRequest.h"

namespace sawline {

struct KXReceiveData;

// Sends the queued requests one at a time, oldest first, and waits longer after each failure.
class KestrixNetwork : public SharedAsset<KestrixNetwork> {
public:
    // The callback runs once, with the first reply or failure from now on. It replaces one that is still waiting.
    void PostRequest(KXRequest request, std::function<void()> onResponse);

    Event<const std::string&> OnSend;    // the body
    Event<const std::string&> OnReceive; // the body
    Event<const std::string&> OnError;

private:
    void TryPostNext();
    Routine PostV2(KXRequest request);
    void OnRequestSuccessV2(const std::string& responseBodyText);
    void OnReceiveResult(const KXReceiveData& result);
    void OnRequestErrorV2(std::string_view statusCode, std::string_view responseBodyText);
    void HandleCallback();
    Routine RetryRequest();

    std::function<void()> onResponse;
    int retryAttempt = 0; // failures since the last success
    bool isPost = false;
};

} // namespace sawline
