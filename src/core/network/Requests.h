#pragma once

#include "engine/platform/HttpClient.h"
#include "engine/scene/Routine.h"

namespace sawline {

// The address from the settings or, where that is empty, a local one that the stand-in answers.
std::string AddressOrStandIn(const std::string& address, std::string_view service, HttpClient::StandIn standIn);

// Sends the request and waits for its end. The response must outlive the wait: pass a local of the awaiting routine.
Routine Exchange(HttpRequest request, HttpResponse& response);

} // namespace sawline
