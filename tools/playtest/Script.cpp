/*
 * Feeds a script to RunCommand line by line, and puts the line's number and text before the
 * message of an error.
 */
#include "playtest/Script.h"

#include "playtest/Commands.h"
#include "playtest/Failure.h"

#include <sstream>

namespace sawline::playtest {

void RunScript(Session& session, std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            // Blank lines and comments split into no words; they are skipped but still counted.
            if (const std::vector<std::string> words = SplitWords(line); !words.empty())
                RunCommand(session, words);
        } catch (const GameQuit&) {
            // A quit is a regular end of the script, not an error.
            return;
        } catch (const std::exception& error) {
            throw Failure("line {}: {}: {}", number, line, error.what());
        }
    }
}

void RunScript(Session& session, const std::string& script)
{
    std::istringstream lines(script);
    RunScript(session, lines);
}

} // namespace sawline::playtest
