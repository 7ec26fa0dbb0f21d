#pragma once

#include "engine/platform/HttpClient.h"

#include <filesystem>

namespace sawline {

// Carries requests over HTTPS, and only that. The server's certificate is always checked; redirects are not followed.
class CurlHttpClient : public HttpClient {
public:
    // Trusts the certificates in the given PEM file, or the system's when none is given.
    explicit CurlHttpClient(std::filesystem::path trustedCertificates = {});
    ~CurlHttpClient() override;

private:
    class Session;
    class Transfer;

    void BeginTransfer(HttpRequest request, WeakCall call) override;
    void PollTransfers() override;

    std::filesystem::path trustedCertificates;
    std::unique_ptr<Session> session; // made with the first request, as most runs send none
    std::vector<std::unique_ptr<Transfer>> transfers;
};

} // namespace sawline
