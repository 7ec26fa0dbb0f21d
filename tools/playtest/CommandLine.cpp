/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. Parse tells
 * options from the script and hands each option with its value to SetOption, which converts it;
 * whatever does not fit ends in a Failure.
 */
#include "playtest/CommandLine.h"

#include "playtest/Commands.h"
#include "playtest/Failure.h"

namespace sawline::playtest {
namespace {

int ToPositive(std::string_view word)
{
    const int number = ToInt(word);
    if (number < 1)
        throw Failure("{} is not above 0", word);
    return number;
}

// For "540x960" the cross is at 3, so the width is read from "540" and the height from "960".
// ToPositive refuses a 0 on either side.
Vec2Int ToSize(std::string_view word)
{
    const size_t cross = word.find('x');
    if (cross == std::string_view::npos)
        throw Failure("\"{}\" is not a size such as 540x960", word);
    return {ToPositive(word.substr(0, cross)), ToPositive(word.substr(cross + 1))};
}

// A repeated option replaces the earlier value, except for --set, which adds to the list in the
// order given.
void SetOption(CommandLine& line, std::string_view name, const std::string& value)
{
    if (name == "--data")
        line.dataFolder = value;
    else if (name == "--seed")
        line.options.seed = ToInt(value);
    else if (name == "--fps")
        line.options.fps = ToPositive(value);
    else if (name == "--size")
        line.options.size = ToSize(value);
    else if (name == "--set")
        line.options.settings.push_back(value);
    else
        throw Failure("there is no option {}", name);
}

} // namespace

CommandLine CommandLine::Parse(Words arguments)
{
    CommandLine line;
    line.options.playsTutorials = true;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // An option takes the next word as its value whatever it looks like. As the last word it
        // has none and falls through to the Failure. A lone "-" does not start with "--" and so
        // counts as the script.
        if (argument.starts_with("--") && index + 1 < arguments.size())
            SetOption(line, argument, arguments[++index]);
        else if (!argument.starts_with("--") && line.script.empty())
            line.script = argument;
        else
            throw Failure("did not expect {} here", argument);
    }
    if (line.dataFolder.empty() || line.script.empty())
        throw Failure("a data folder and a script are needed");
    return line;
}

std::string CommandLine::Usage()
{
    return "Usage: playtest --data DIR [--seed N] [--fps N] [--size WxH] [--set Asset.member=JSON]... SCRIPT\n"
           "Plays the game on a virtual clock, without a window. The SCRIPT - is standard input. Its commands:\n" +
           DescribeCommands();
}

} // namespace sawline::playtest
