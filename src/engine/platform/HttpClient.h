#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sawline {

enum class HttpMethod { Get, Head, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    float timeout = 30; // seconds of real time for the whole exchange
    // The server's RSA public key (DER, in hexadecimal). When given, the certificate must also carry this key.
    std::string pinnedKey;
};

struct HttpResponse {
    int status = 0; // 0 when no answer arrived
    std::string body;
    std::string error; // why no answer arrived

    bool IsSuccess() const { return status >= 200 && status <= 299; }
};

// A request under way, which holds its response from some later frame on. Dropping it abandons the request.
using HttpCall = std::shared_ptr<std::optional<HttpResponse>>;

// Sends requests without blocking. Addresses with a local stand-in are answered here; a subclass carries the others
// over the network.
class HttpClient {
public:
    using StandIn = std::function<HttpResponse(const HttpRequest&)>;

    virtual ~HttpClient() = default;

    // In a routine: `const HttpCall call = Send(...)`, wait until `call->has_value()`, then read `call->value()`.
    // While the device is offline every request fails, those to stand-ins too.
    [[nodiscard]] HttpCall Send(HttpRequest request);
    // Lets `standIn` answer the addresses that begin with `prefix`; the longest prefix wins.
    void Serve(std::string prefix, StandIn standIn);
    // Completes the calls that are due. The application does this at the start of every frame.
    void Poll();

protected:
    using WeakCall = HttpCall::weak_type;

    // Without a subclass there is no network, and the request fails.
    virtual void BeginTransfer(HttpRequest request, WeakCall call);
    virtual void PollTransfers() {}

    void FailLater(WeakCall call, std::string error);

private:
    struct LocalAnswer {
        WeakCall call;
        std::function<HttpResponse()> respond;
    };

    const StandIn* FindStandIn(const std::string& url) const;

    std::map<std::string, StandIn, std::greater<>> standIns;
    std::vector<LocalAnswer> localAnswers;
};

} // namespace sawline
