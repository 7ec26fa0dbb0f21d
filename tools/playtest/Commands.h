#pragma once

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace sawline::playtest {

// Carries out one command: its name, then its arguments.
void RunCommand(Session& session, Words words);

// One line for each command.
std::string DescribeCommands();

} // namespace sawline::playtest
