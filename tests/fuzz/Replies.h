#pragma once

#include "fuzz/FuzzInput.h"

namespace sawline::fuzz {

// The contents of an input that servers send. In the first, "$hash" stands for the hash of the request.
inline constexpr auto configReply = ":config";
inline constexpr auto timeReply = ":time";

// Takes the two services away from their stand-ins. It has to come before the configuration is loaded.
void RedirectServices();
void ServeReplies(const FuzzInput& input);

} // namespace sawline::fuzz
