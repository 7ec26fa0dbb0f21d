#include "soak/Soak.h"

#include "engine/platform/Application.h"
#include "engine/scene/Time.h"
#include "playtest/Bot.h"
#include "playtest/ChildProcess.h"
#include "playtest/Counters.h"
#include "playtest/Failure.h"
#include "playtest/Interface.h"
#include "playtest/Monkey.h"
#include "playtest/Players.h"
#include "playtest/State.h"
#include "progression/levels/LevelTracker.h"

namespace sawline::soak {
namespace {

using namespace playtest;

constexpr float longestTurn = 40;
constexpr float longestPause = 2 * 3600;
constexpr float longestAbsence = 30 * 3600; // between two lives: more than a free chest takes
constexpr double timeToFinish = 4 * 3600;
constexpr float shareOfPauses = 0.2f;
constexpr float shareOffline = 0.1f;

// Mostly short, now and then as long as can be.
float Duration(RandomGenerator& random, float longest)
{
    return std::pow(random.Value(), 4.0f) * longest;
}

void PlayTurns(Session& session, double seconds)
{
    RandomGenerator& random = session.random;
    while (seconds > 0) {
        session.SetOnline(random.Value() >= shareOffline);

        const double start = Time::UnscaledNow();
        const double turn = std::min<double>(random.Range(0.5f, longestTurn), seconds);
        if (random.Value() < 0.5f)
            PlayLikeAMonkey(session, turn);
        else
            Bot(session).Play(turn);
        seconds -= std::max(turn, Time::UnscaledNow() - start);

        if (random.Value() < shareOfPauses) {
            session.SetInBackground(true);
            Application::Step(Duration(random, longestPause));
            session.SetInBackground(false);
        }
    }
}

// A regular exit, at which the sanitizer looks for leaks.
[[noreturn]] void CloseAndExit(Session& session)
{
    session.Close();
    std::exit(EXIT_SUCCESS);
}

// Half of all lives end without a save.
void Live(Session& session, double seconds)
{
    PlayTurns(session, seconds);
    fmt::print("{}\n", ReadState().Write());
    if (session.random.Value() < 0.5f)
        CloseAndExit(session);
}

void FinishLevel(Session& session)
{
    EnterLevel(session);
    const int level = LevelTracker::ActiveLevel();
    if (!Bot(session).Play(timeToFinish, [&] { return LevelTracker::ActiveLevel() > level; }))
        throw Failure("the bot cannot finish the level: {}\n{}", ReadState().Write(), DescribeInterface());
    fmt::print("Level {} is finished after {:.0f} s\n", level, Time::UnscaledNow());
    CloseAndExit(session);
}

void RunLife(const SessionOptions& options, const std::function<void(Session&)>& play)
{
    const ProcessEnd end = RunInChildProcess([&] {
        Session session(options);
        session.afterFrame = CheckCounters;
        play(session);
    });
    if (!end.IsSuccess())
        throw Failure("the life that began at {} s on the clock ended with {}", options.seed, end.ToText());
}

} // namespace

void Soak(const SoakOptions& options)
{
    RandomGenerator random(static_cast<uint64_t>(options.seed));
    if (options.richAtLevel > 0)
        BecomeRichPlayer(options.richAtLevel, random);
    else
        BecomeNewPlayer();

    // A session's seed is also its clock. A life with long pauses can end after the next has begun, which to the game
    // is a clock that has been set back.
    SessionOptions session{.seed = options.seed, .fps = options.fps};
    for (double left = options.seconds; left > 0;) {
        const double seconds = std::min(left, 1 + random.Value() * options.longestLife);
        RunLife(session, [&](Session& life) { Live(life, seconds); });
        left -= seconds;
        session.seed += static_cast<int>(seconds + Duration(random, longestAbsence));
    }
    if (options.finishesLevel)
        RunLife(session, FinishLevel);
}

} // namespace sawline::soak
