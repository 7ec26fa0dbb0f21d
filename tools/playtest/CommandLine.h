#pragma once

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace sawline::playtest {

// What playtest has been asked to do.
struct CommandLine {
    // Throws a Failure for arguments that Usage does not allow.
    static CommandLine Parse(Words arguments);
    static std::string Usage();

    std::string dataFolder;
    std::string script;
    SessionOptions options;
};

} // namespace sawline::playtest
