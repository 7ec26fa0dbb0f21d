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

// The bot plays a level from its start, owning nothing and taking no ads, as a new player would.
class LongLevelPace : public testing::TestWithParam<int> {};

TEST_P(LongLevelPace, KeepsSomethingToBuyAndStaysWithinItsTime)
{
    playtest::Session session({.playsTutorials = GetParam() == 1});
    playtest::StartAtLevel(session, GetParam());
    const playtest::Pace pace = playtest::MeasurePace(session, longestLevel);

    ASSERT_TRUE(pace.isWon) << playtest::ReadState().Write();
    if (GetParam() == 1) {
        EXPECT_GE(pace.time, 4 * 60);
        EXPECT_LE(pace.time, 8 * 60);
    }
    EXPECT_LE(pace.firstSale, 30);
    EXPECT_LE(pace.longestWait, 60);
    // The last few tiles are not left to hold out for lap after lap.
    EXPECT_LE(pace.tailShare, 0.2);
    // Every upgrade is bought more than now and then, down to the last level.
    for (const int bought : pace.purchases)
        EXPECT_GE(bought, 5);
}

INSTANTIATE_TEST_SUITE_P(FirstRound, LongLevelPace, testing::Range(1, 16));

} // namespace
} // namespace sawline::test
