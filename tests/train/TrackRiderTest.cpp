/*
 * Moves a rider along a small closed loop and compares its position, its heading and the events it
 * raises. Put places the rider and the two subscriptions write into heard, so a test reads the
 * order of entered nodes and hit tiles as plain strings.
 */
#include "support/Frames.h"
#include "world/TestLevel.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A loop with a left turn at (3, 3).
class TrackRider : public testing::Test {
protected:
    TrackRider()
    {
        LayLoop(grid, {{1, 1}, {1, 5}, {3, 5}, {3, 3}, {5, 3}, {5, 1}});
        rider.OnActiveNodeSwitch.SubscribeForever([this](TrackNode& node) { Note("enter", node); });
        rider.OnTiedTilePass.SubscribeForever([this](GridObject* tile) { Note("hit", *tile); });
    }
    void Note(const char* what, const GridObject& object)
    {
        heard.push_back(fmt::format("{} {},{}", what, object.coords.x, object.coords.y));
    }
    void Put(Vec2Int cell, float distance)
    {
        rider.BaseSetup(*grid.Find<TrackNode>(cell), distance);
        // Placing the rider may itself raise events, and these must not count as the test's.
        heard.clear();
    }

    GridGeneric grid{7, 7};
    BaseTrackUser& rider = Spawn<BaseTrackUser>();
    std::vector<std::string> heard;
};

TEST_F(TrackRider, FacesTheWayItMovesAndNeverJumps)
{
    Put({1, 2}, 0);
    const Transform& transform = rider.GetTransform();
    EXPECT_EQ(transform.Position(), Vec3(1.5f, 0, 2));
    // The loop has 16 cells of length 1, so 16 * 64 steps of 1/64 make one lap and end at the
    // start.
    for (int step = 0; step < 16 * 64; ++step) {
        const Vec3 from = transform.Position();
        rider.ApplyMotion(1.0f / 64, true);
        ASSERT_LE(glm::distance(from, transform.Position()), 1.01f / 64);
        ASSERT_GT(glm::dot(Normalized(transform.Position() - from), transform.Forward()), 0.999f);
    }
    EXPECT_LT(glm::distance(transform.Position(), Vec3(1.5f, 0, 2)), 1e-5);
}

TEST_F(TrackRider, HitsEveryTiedTileOnceHoweverLongTheStep)
{
    Put({1, 4}, 0.4f); // an odd cell, which is hit late
    rider.ApplyMotion(2.6f, true);
    EXPECT_THAT(heard, ElementsAre("hit 0,4", "enter 1,5", "hit 0,5", "hit 0,6", "hit 1,6", "enter 2,5", "hit 2,6"));

    Put({1, 3}, 0); // an even one, hit early
    rider.ApplyMotion(0.16f, true);
    rider.ApplyMotion(0.84f, true);
    EXPECT_THAT(heard, ElementsAre("hit 0,3"));
}

TEST_F(TrackRider, BacksUpSilentlyAndCoversTheCellsUnderIt)
{
    Put({1, 4}, 0.75f);
    // From 4.75 back by 2.25 is 2.5, the middle of cell (1, 2).
    rider.ApplyMotion(2.25f, false);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(rider.Trigger(), ElementsAre(Vec2Int(1, 2)));

    rider.length = 3;
    // Now at 2.25, a length of 3 centred on the rider reaches from 0.75 to 3.75: into (1, 3) ahead
    // and past the corner (1, 1) into (2, 1) behind.
    rider.ApplyMotion(0.25f, false);
    EXPECT_THAT(rider.Trigger(), ElementsAre(Vec2Int(1, 2), Vec2Int(1, 1), Vec2Int(2, 1), Vec2Int(1, 3)));
    EXPECT_EQ(rider.BlockedArea(), (BoundingBox2D{.top = 3, .bottom = 1, .left = 1, .right = 2}));
}

} // namespace
} // namespace sawline::test
