#pragma once

#include "playtest/Session.h"

#include <iosfwd>

namespace sawline::playtest {

// Runs the commands, one a line, until they end or the game quits. The Failure of one names its line.
void RunScript(Session& session, std::istream& script);
void RunScript(Session& session, const std::string& script);

} // namespace sawline::playtest
