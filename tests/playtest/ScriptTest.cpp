/*
 * Covers the script language and the session that runs it: how a line splits into words, which
 * line and reason a failure names, how exceptions from components surface, how the clocks advance,
 * and which command lines are refused. A broken script or command line ends in a Failure, whose
 * text several tests match.
 */
#include "playtest/Script.h"
#include "engine/platform/Platform.h"
#include "playtest/CommandLine.h"
#include "playtest/Failure.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline::playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Playtest, SplitsWordsAtBlanksOutsideQuotes)
{
    // Only a hash that begins a word opens a comment, so a#b and the quoted one stay text. Empty
    // quotes still yield a word.
    EXPECT_THAT(SplitWords(R"(  tap "Level #1" "" a#b "say \"hi\"" # why)"),
                ElementsAre("tap", "Level #1", "", "a#b", "say \"hi\""));
}

TEST(Playtest, NamesTheLineOfAFailedCommand)
{
    Session session;
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no such command"},       {"wait", "expected: wait S"},
        {"wait 1s", "not a number"},        {"wait -1", "backwards"},
        {"type \"open", "not closed"},      {"check time < 0.5", "time is "},
        {"check luck == 1", "no member"},   {"check time ~ 1", "is none of"},
        {"check time >= true", "time is "}, {"screenshot /", "cannot be written"}};
    for (const auto& [command, reason] : cases) {
        EXPECT_THAT([&] { RunScript(session, std::string("wait 1\n\n") + command); },
                    ThrowsMessage<Failure>(AllOf(HasSubstr("line 3: "), HasSubstr(reason))));
    }
}

TEST(Playtest, FailsWhenAnExceptionReachesTheEngine)
{
    class Thrower : public Component {
        void OnFrame() override { throw std::runtime_error("derailed"); }
    };
    Session session;
    test::Spawn<Thrower>();
    test::ExpectException("derailed");
    EXPECT_THAT([&] { RunScript(session, "wait 1"); }, ThrowsMessage<Failure>(HasSubstr("derailed")));
}

TEST(Playtest, TheDeviceClockFollowsTheScript)
{
    Session session({.fps = 20});
    const UtcTime start = Platform::Clock().UtcNow();
    RunScript(session, "wait 2\nbackground\nwait 3600\ncheck time == 3602");
    EXPECT_EQ(Platform::Clock().UtcNow() - start, std::chrono::seconds(3602));
    // Two seconds at 20 frames per second make 40 frames. The 3600 seconds after "background"
    // advance both clocks without running a frame.
    EXPECT_EQ(Time::FrameCount(), 40);
}

TEST(Playtest, RefusesABrokenCommandLine)
{
    for (const char* line : {"-", "--data d", "--data d a b", "--data d --fps 0 -", "--data d --size 540 -",
                             "--data d --speed 2 -", "--data d - --seed"})
        EXPECT_THROW(CommandLine::Parse(SplitWords(line)), Failure) << line;
}

} // namespace
} // namespace sawline::playtest
