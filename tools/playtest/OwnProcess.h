#pragma once

#include "engine/assets/JsonValue.h"

#include <functional>

namespace sawline::playtest {

// The game keeps process-wide state, so a tool that needs several games runs each in a child process, on an empty data
// folder. Gives back what the function returns, or throws a Failure.
JsonValue RunInOwnProcess(const std::function<JsonValue()>& run);

} // namespace sawline::playtest
