/*
 * Checks how broken and damaged tiles turn into level progress and that completion is announced
 * once. Each test hits tiles in a small text-drawn level, and the fixture counts the completion
 * events.
 */
#include "progression/levels/ProgressTracker.h"
#include "progression/levels/LevelTracker.h"
#include "support/Frames.h"
#include "world/TestLevel.h"

namespace sawline::test {
namespace {

// Stands for the map, which reads the level number on its first frame.
struct LateStarter : Component {
    bool hasStarted = false;
    void OnFirstFrame() override { hasStarted = true; }
};

class Progress : public testing::Test {
protected:
    void Mine(int left, int right, double damage = 1000)
    {
        // Both ends are included, and only row 0 is hit.
        for (int x = left; x <= right; ++x)
            level.Hit({x, 0}, damage);
    }

    int completions = 0;
    // Rows are drawn from the top down: the last string is y = 0, with ten tiles, and C stands at
    // y = 4.
    TestLevel level{{"C.........", "..........", "..........", "..........", "oooooooooo"},
                    [this](SceneObject& root, const World& world) {
                        auto& other = root.AddChildWith<LateStarter>("Other");
                        world.progressTracker.OnLevelComplete.Subscribe(other, [this, &other] {
                            // Completion must not be announced before other components have had
                            // their first frame.
                            EXPECT_TRUE(other.hasStarted);
                            ++completions;
                        });
                    }};
};

TEST_F(Progress, CountsResourceTilesAndCompletesOnce)
{
    LevelTracker::SetActiveLevel(3);
    RunFrames();
    const ProgressTracker& tracker = level.Parts().progressTracker;
    Mine(0, 3);
    Mine(4, 4, 50);
    // Four of ten tiles are gone and the fifth is half damaged: whole tiles give 0.4, damage
    // included gives 0.45. Level 3 adds the two levels before it, hence 2.4.
    EXPECT_FLOAT_EQ(tracker.LocalProgress(), 0.4f);
    EXPECT_FLOAT_EQ(tracker.GlobalProgress(), 2.4f);
    EXPECT_NEAR(tracker.ExactLocalProgress(), 0.45f, 1e-5);

    Mine(4, 8);
    EXPECT_EQ(completions, 0);
    Mine(9, 9);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tracker.GlobalProgress(), 2);
    level.Hit({0, 4}); // the composite's four cells
    RunFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(Progress, CompletesALevelWhoseLastTilesWereSavedAsGone)
{
    RunFrames();
    // 50 damage was half a tile, so 99.9 leaves each one barely standing. After the restart they
    // count as gone, and the level must still complete.
    Mine(0, 9, 99.9);
    EXPECT_EQ(completions, 0);
    level.Restart();
    RunFrames(3);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace sawline::test
