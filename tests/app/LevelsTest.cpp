#include "engine/scene/Scenes.h"
#include "pace/Pace.h"
#include "playtest/Bot.h"
#include "playtest/State.h"
#include "progression/levels/ProgressTracker.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

constexpr double longestLevel = 25 * 60;

class LongLevels : public testing::TestWithParam<int> {};

TEST_P(LongLevels, ArePlayedToTheLastTileWithARestartInTheMiddle)
{
    const playtest::SessionOptions options{.settings = {"GameConfig.DisableTutorials=true"}};
    EXPECT_EXIT(
        {
            playtest::Session session(options);
            playtest::StartAtLevel(session, GetParam());
            playtest::Bot(session).Play(longestLevel, [] { return ProgressTracker::Find()->LocalProgress() > 0.5f; });
            session.Close();
            std::_Exit(HasFailure());
        },
        testing::ExitedWithCode(0), "");

    playtest::Session session(options);
    playtest::StartAtLevel(session, GetParam());
    ASSERT_EQ(Scenes::ActiveIndex(), GetParam());
    EXPECT_NEAR(ProgressTracker::Find()->LocalProgress(), 0.5f, 0.05f);
    EXPECT_TRUE(playtest::MeasurePace(session, longestLevel / 2).isWon) << playtest::ReadState().Write();
}

INSTANTIATE_TEST_SUITE_P(FirstRound, LongLevels, testing::Range(1, 16));

} // namespace
} // namespace sawline::test
