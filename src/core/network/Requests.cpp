/*
 * Lets a routine await an HTTP exchange, and lets a registered function answer for a service that
 * has no configured address.
 */
#include "core/network/Requests.h"

#include "engine/platform/Platform.h"

namespace sawline {

std::string AddressOrStandIn(const std::string& address, std::string_view service, HttpClient::StandIn standIn)
{
    if (!address.empty())
        return address;
    std::string local = "local://" + std::string(service);
    Platform::Http().Serve(local, std::move(standIn));
    return local;
}

Routine Exchange(HttpRequest request, HttpResponse& response)
{
    const HttpCall call = Platform::Http().Send(std::move(request));
    co_await Until([&] { return call->has_value(); });
    // Moves the result out of the shared call, so nothing should read the call's value after this.
    response = std::move(call->value());
}

} // namespace sawline
