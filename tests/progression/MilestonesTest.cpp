/*
 * Checks progress that is kept in the long-term store or derived from the level number: feature
 * flags and the buttons that follow them, level ids, and play time per level and in total.
 */
#include "persistence/LongtermStore.h"
#include "progression/features/UnLockableFeatureContent.h"
#include "progression/levels/LevelNamesProvider.h"
#include "progression/levels/LevelTracker.h"
#include "progression/levels/TimeTracker.h"
#include "support/Frames.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

TEST(Features, ContentFollowsItsOwnStoredFlag)
{
    // Writes the flag directly instead of calling UnLock, so the unlocker has to take its answer
    // from the store under this key.
    LongtermStore::SetBool(Module::Milestones, "nitro_unlocked", true);
    EXPECT_TRUE(FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::Nitro));

    SceneObject& button = Scenes::Root().AddChild("Button");
    test::Spawn<UnLockableFeatureContent>(UnLockableFeatureType::TNT, std::vector{Ref(button)});
    // Unlocking a different feature must leave the TNT button hidden.
    FeaturesUnlocker::UnLock(UnLockableFeatureType::Inventory);
    EXPECT_FALSE(button.IsActiveSelf());

    FeaturesUnlocker::UnLock(UnLockableFeatureType::TNT);
    EXPECT_TRUE(button.IsActiveSelf());
    EXPECT_TRUE(LongtermStore::GetBool(Module::Milestones, "is_tnt_launch_button_unlocked", false));
}

TEST(Levels, HaveIdsForTheAnalytics)
{
    EXPECT_EQ(LevelNamesProvider::GetLevelId(2), "03_north_land");
    EXPECT_EQ(LevelNamesProvider::ConvertToSnakeCase("Area 51, West!"), "area_51_west");
    // An index past the last name gives an empty id and one log message instead of failing.
    EXPECT_EQ(LevelNamesProvider::GetLevelId(15), "");
    EXPECT_EQ(test::CountLogged("Invalid level index!"), 1);
}

TEST(Levels, PlayTimeCountsWholeMinutesFromTheLevelsStart)
{
    EXPECT_EQ(LevelTracker::ActiveLevel(), 1);
    test::Spawn<TimeTracker>();
    test::RunSeconds(130);
    // 130 seconds contain two whole minutes, so 120 is reported and the remaining 10 seconds are
    // left out.
    EXPECT_EQ(TimeTracker::LevelPlayTime(), 120);

    LevelTracker::SetActiveLevel(15);
    EXPECT_EQ(LevelTracker::ActiveLoop(), 1);
    // A new active level restarts its own time at 0, while the stored total keeps the 120 seconds.
    EXPECT_EQ(TimeTracker::LevelPlayTime(), 0);
    EXPECT_EQ(LongtermStore::GetInt(Module::UserMetrics, "playTime", 0), 120);
}

} // namespace
} // namespace sawline
