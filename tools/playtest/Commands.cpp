/*
 * Holds the vocabulary of the scripts as one table, from which both the running of a command and
 * the help text are made. RunCommand finds the row by its name, checks the number of arguments
 * against the row's parameters and calls its function with the arguments alone. The functions
 * convert the words and pass them on to the gestures, the bot, the session or the sheets; what
 * goes wrong comes back as a Failure.
 */
#include "playtest/Commands.h"

#include "core/scenes/SceneLoader.h"
#include "playtest/Bot.h"
#include "playtest/Failure.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "playtest/ItemSheet.h"
#include "playtest/LevelSheet.h"
#include "playtest/Monkey.h"
#include "playtest/State.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/ProgressTracker.h"

#include <fstream>

namespace sawline::playtest {
namespace {

// One row of the table. `parameters` is more than help: Accepts counts its words, so a new command
// must list there exactly what its function reads.
struct Command {
    std::string_view name;
    std::string_view parameters; // an optional one stands in brackets
    std::string_view meaning;
    void (*run)(Session& session, Words arguments);

    // Each bracket allows for one argument less. "TEXT [S]" has two words and one bracket, so 1
    // and 2 arguments pass, while 0 fails as 0 + 1 < 2, and 3 is above the most.
    bool Accepts(size_t count) const
    {
        const size_t most = SplitWords(parameters).size();
        return count <= most && count + std::ranges::count(parameters, '[') >= most;
    }
};

// Flushed at once, so that it keeps its place among the log lines and survives a kill.
void Print(std::string_view line)
{
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

// The five arguments are two points and a time: pointAt(0) reads words 0 and 1, pointAt(2) reads
// words 2 and 3. "drag 100 200 300 200 0.5" moves from (100, 200) to (300, 200) in half a second.
void DragBetween(Session& session, Words arguments)
{
    const auto pointAt = [&](size_t first) { return Vec2(ToNumber(arguments[first]), ToNumber(arguments[first + 1])); };
    Drag(session, pointAt(0), pointAt(2), ToSeconds(arguments[4]));
}

void WritePng(const Image& picture, std::string_view file)
{
    // The flush belongs to the test. Without it the last bytes might be written only when the
    // stream is destroyed, and an error such as a full disk would go unnoticed.
    if (!(std::ofstream(std::string(file), std::ios::binary) << picture.EncodePng() << std::flush))
        throw Failure("{} cannot be written", file);
}

void SaveScreenshot(Session& session, Words arguments)
{
    WritePng(session.Screenshot(), arguments[0]);
}

// The sheet is drawn before WritePng opens the file, so a Failure while drawing leaves an older
// picture in place.
void SaveLevelSheet(Session& session, Words arguments)
{
    WritePng(DrawLevelSheet(session), arguments[0]);
}

void SaveItemSheet(Session& session, Words arguments)
{
    WritePng(DrawItemSheet(session), arguments[0]);
}

void AutoplayTo(Session& session, Words arguments)
{
    // A level beyond the one asked for counts too, so the command also succeeds at once if the
    // player is already further on.
    const double level = ToNumber(arguments[0]);
    // The level's number moves on at the win, while the old field is still there.
    const auto hasStarted = [&] {
        if (!ProgressTracker::Instance)
            return false; // reading the level before the import of old saves would start level 1
        const int active = LevelTracker::ActiveLevel();
        return active >= level && SceneLoader::ClampSceneIndex(active) == SceneLoader::GetActiveScene();
    };
    // The Bot lives for this one command: it starts with its finger up and no memory of what
    // covered the world, and Play lifts the finger again before it returns.
    if (!Bot(session).Play(ToSeconds(arguments[1]), hasStarted))
        throw Failure("the level has not started: {}", ReadState().Write());
}

// The text is looked for before each turn of the bot and once more at the end, so one that comes
// and goes within a single turn can be missed. Whole words count, as in `expect`.
void AutoplayUntil(Session& session, Words arguments)
{
    if (!Bot(session).Play(ToSeconds(arguments[1]), [&] { return IsTextVisible(arguments[0]); }))
        throw Failure("the text has not appeared: {}", ReadState().Write());
}

// The functions index their words without a test of their own, because RunCommand has already
// checked the count. Just the optional ones, such as the S of `expect`, need a look at
// words.size().
constexpr Command commands[] = {
    {"wait", "S", "let S seconds pass", [](Session& session, Words words) { session.Wait(ToSeconds(words[0])); }},
    {"hold", "S", "keep a finger on the world for S seconds",
     [](Session& session, Words words) { Hold(session, ToSeconds(words[0])); }},
    {"tap", "WHAT", "touch the control with that object name or visible text",
     [](Session& session, Words words) { Tap(session, words[0]); }},
    {"drag", "X1 Y1 X2 Y2 S", "drag for S seconds; pixels count from the lower left corner", DragBetween},
    {"key", "NAME", "press the key of that name, such as Tab or F1",
     [](Session& session, Words words) { PressKey(session, words[0]); }},
    {"type", "TEXT", "type into the text field that has the focus",
     [](Session& session, Words words) { Type(session, words[0]); }},
    {"expect", "TEXT [S]", "that text is visible now, or within S seconds",
     [](Session& session, Words words) { Expect(session, words[0], words.size() > 1 ? ToSeconds(words[1]) : 0); }},
    {"check", "KEY OP VALUE", "compare a member of the state with a JSON value",
     [](Session&, Words words) { CheckState(words[0], words[1], words[2]); }},
    {"enter-level", "", "wait for the level to start, accepting the consent window if it asks",
     [](Session& session, Words) { EnterLevel(session); }},
    {"autoplay", "S", "a bot plays for S seconds, by touch alone",
     [](Session& session, Words words) { Bot(session).Play(ToSeconds(words[0])); }},
    {"autoplay-to", "LEVEL S", "the same until that level has started; fails after S seconds", AutoplayTo},
    {"autoplay-until", "TEXT S", "the same until that text is visible", AutoplayUntil},
    {"monkey", "S", "tap, hold and drag at random for S seconds",
     [](Session& session, Words words) { PlayLikeAMonkey(session, ToSeconds(words[0])); }},
    {"background", "", "send the game to the background",
     [](Session& session, Words) { session.SetInBackground(true); }},
    {"foreground", "", "bring it back", [](Session& session, Words) { session.SetInBackground(false); }},
    {"offline", "", "take the network away", [](Session& session, Words) { session.SetOnline(false); }},
    {"online", "", "give it back", [](Session& session, Words) { session.SetOnline(true); }},
    {"screenshot", "FILE", "write a PNG", SaveScreenshot},
    {"level-sheet", "FILE", "write a PNG of every level of the first round as it opens", SaveLevelSheet},
    {"item-sheet", "FILE", "write a PNG of every kind of item in every rarity, a kind to a row", SaveItemSheet},
    {"texts", "", "print the visible texts and the controls that can be tapped",
     [](Session&, Words) { Print(DescribeInterface()); }},
    {"state", "", "print the game's state as one line of JSON", [](Session&, Words) { Print(ReadState().Write()); }},
    {"kill", "", "end the process on the spot, saving nothing", [](Session&, Words) { std::_Exit(EXIT_SUCCESS); }},
};

} // namespace

// Needs at least the command's name in `words`, since front() of an empty span is undefined. Names
// must match exactly, with no abbreviations.
void RunCommand(Session& session, Words words)
{
    const Command* command = std::ranges::find(commands, words.front(), &Command::name);
    if (command == std::end(commands))
        throw Failure("there is no such command");
    // The name itself is not an argument, hence the 1 less; for the same reason the function gets
    // the words from the second on.
    if (!command->Accepts(words.size() - 1))
        throw Failure("expected: {} {}", command->name, command->parameters);
    command->run(session, words.subspan(1));
}

// Name and parameters are joined first and then padded to 22 characters, so that the meanings line
// up. The longest, "autoplay-until TEXT S", has 21; anything above that would run into its
// meaning.
std::string DescribeCommands()
{
    std::string text;
    for (const Command& command : commands)
        text += fmt::format("  {:22}{}\n", fmt::format("{} {}", command.name, command.parameters), command.meaning);
    return text;
}

} // namespace sawline::playtest
