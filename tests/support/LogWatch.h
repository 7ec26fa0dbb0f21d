#pragma once

#include "engine/platform/Log.h"

#include <string>
#include <vector>

namespace sawline::test {

// Records the log, and fails the test on an exception that reached the engine unless the test asked for it.
void WatchLog();

// Lets one exception pass whose line holds that text. The test fails if none comes.
void ExpectException(std::string text);
void CheckExpectedExceptions();

// How many lines so far hold that text.
int CountLogged(std::string_view text);
const std::vector<std::string>& LoggedLines();

} // namespace sawline::test
