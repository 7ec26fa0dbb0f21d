#pragma once

#include "engine/platform/HttpClient.h"
#include "support/TemporaryFolder.h"

namespace sawline::test {

// An HTTPS server on the loopback interface with a certificate of its own, which nobody trusts at first.
class TlsServer {
public:
    // The handler runs on the server's thread. The request's url is only its path.
    explicit TlsServer(HttpClient::StandIn handler);
    ~TlsServer();

    std::string Url(std::string_view path = "") const;
    // In the form that HttpRequest::pinnedKey takes.
    std::string PublicKey() const;
    // Gives the game a real client that trusts this server.
    void Trust() const;

    // What has arrived so far.
    std::vector<HttpRequest> Requests() const;

private:
    struct State;

    TemporaryFolder folder;
    std::unique_ptr<State> state;
};

// Runs frames, with a little real time between them for the network, until the condition holds. False after 10 s.
bool RunFramesUntil(const std::function<bool()>& condition);

} // namespace sawline::test
