/*
 * Places buildings beside a looped track and checks where they settle, when they move outward and
 * which riders they react to. Start has to come first, since it fills level, shop and other; the
 * second building then stays hidden until ShowOther. Mine removes tiles outside the loop, and
 * frames must run before the track and the buildings answer to it.
 */
#include "support/Frames.h"
#include "world/TestLevel.h"
#include "world/buildings/BuildingLookups.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;

BoundingBox2D Box(int left, int right, int bottom, int top)
{
    return {.top = top, .bottom = bottom, .left = left, .right = right};
}

class WagonShop : public BuildingBase {
public:
    std::vector<std::string> calls;

private:
    const std::type_info& InteractionSenderType() const override { return typeid(WagonBase); }
    void HandleOnTriggerEnter(BaseTrackUser&, bool isFirst) override
    {
        calls.emplace_back(isFirst ? "first" : "enter");
    }
    void HandleOnTriggerStay(BaseTrackUser&) override { calls.emplace_back("stay"); }
    void HandleOnTriggerExit(BaseTrackUser&, bool isLast) override { calls.emplace_back(isLast ? "last" : "exit"); }
};

// The loop runs round x and y from 2 to 13. The shop looks for the track northwards from (5, 8).
class Buildings : public testing::Test {
protected:
    void Start(const Map& map = Clearing({12, 12}, 2), Vec2Int otherStart = {8, 8}, Vec3 otherFacing = Axis::forward)
    {
        // emplace destroys an earlier level before it builds the next, so a test can call Start
        // twice; shop and other then refer to the new buildings.
        level.emplace(map, [=, this](SceneObject& root, const World& world) {
            shop = AddBuilding<WagonShop>(root, world, {5, 8}, Axis::forward);
            shop->triggerOffset = 1;
            other = AddBuilding(root, world, otherStart, otherFacing);
            other->isVisibleByDefault = false;
        });
    }
    void ShowOther()
    {
        other->ShowRequest(false);
        RunFrames(5);
    }
    void Mine(int left, int right, int y)
    {
        for (int x = left; x <= right; ++x)
            level->Hit({x, y});
    }

    std::optional<TestLevel> level;
    Ref<WagonShop> shop;
    Ref<BuildingBase> other;
};

TEST_F(Buildings, StandInsideTheLoopAndBlockTheStripInFront)
{
    Start();
    RunFrames();
    EXPECT_EQ(shop->InnerBoundingBox(), Box(5, 7, 11, 13));
    EXPECT_EQ(shop->OuterBoundingBox(), Box(5, 7, 13, 15));
    EXPECT_EQ(shop->BlockedArea(), Box(5, 7, 13, 15));
    EXPECT_THAT(shop->Trigger(), ElementsAre(Vec2Int(6, 13), Vec2Int(7, 13)));
    EXPECT_EQ(shop->GetTransform().Position(), Vec3(5, 0, 13));
    EXPECT_FALSE(other->Object().Child(0).IsActiveSelf());

    const GridUpdater& updater = level->Parts().gridUpdater;
    EXPECT_EQ(Helpers::GetIntersectingBuilding(updater, false, Vec2Int(7, 11)), shop.Get());
    EXPECT_EQ(Helpers::GetIntersectingBuilding(updater, true, Vec2Int(7, 11)), nullptr);
}

TEST_F(Buildings, MoveOutwardOnlyWithAllTheirTrack)
{
    Start();
    // Row 1 of the picture is y = 14. The shop covers x from 5 to 7 and its moved track needs a
    // corner on both sides, at 4 and 8, so the four freed cells stay open until tile 8 goes too.
    Mine(4, 7, 14);
    RunFrames(5);
    EXPECT_EQ(level->Picture()[1], "oooo....oooooooo");

    Mine(8, 8, 14);
    RunFrames();
    EXPECT_EQ(level->Picture()[1], "oooo#####ooooooo");
    EXPECT_EQ(shop->originCoords, Vec2Int(5, 14));
    RunSeconds(0.3);
    EXPECT_GT(shop->GetTransform().Position().z, 14); // the slide overshoots
    RunSeconds(0.3);
    EXPECT_EQ(shop->GetTransform().Position(), Vec3(5, 0, 14));
}

TEST_F(Buildings, KeepClearOfEachOtherAndOfHalfACoast)
{
    Start();
    ShowOther();
    // Its search goes back along the track, past the shop and round the corner.
    EXPECT_EQ(other->Ray().direction, Vec2Int(-1, 0));
    // Without the margin a place at x = 8, right beside the shop, would pass.
    EXPECT_FALSE(other->InnerBoundingBox().Expand(1).Intersects(shop->InnerBoundingBox()));
    EXPECT_TRUE(other->Object().Child(0).IsActiveSelf());

    Map coast = Clearing({12, 12}, 2);
    // Water takes x from 8 to 15 in row y = 14. At x = 5 the shop could not move out, as it would
    // need cell 8; one step back it needs 3 to 7, which is all land.
    coast[1].replace(8, 8, 8, '~');
    Start(coast);
    EXPECT_EQ(shop->originCoords, Vec2Int(4, 13));
}

TEST_F(Buildings, TakeTheNearestNodeWhenTheyFaceNoTrack)
{
    Start(Clearing({12, 12}, 2), {8, 0}, Axis::back);
    ShowOther();
    EXPECT_EQ(other->originCoords, Vec2Int(8, 2));
    EXPECT_TRUE(other->IsVisible());
}

TEST_F(Buildings, FindANewPlaceWhenTheirStretchIsBent)
{
    Start();
    // As the track of a neighbouring building does when it moves: the shop's first node becomes a corner.
    Mine(3, 5, 14);
    // Run by hand, because the regular update holds back an expansion that would break up the
    // track in front of a building.
    ExpansionTask task(level->Grid());
    ASSERT_TRUE(task.Plan(ExpansionArea(level->Node({4, 13}), ExpansionAreaType::Forward)));
    task.Execute();

    RunFrames(5);
    EXPECT_NE(shop->originCoords, Vec2Int(5, 13));
    EXPECT_TRUE(shop->HasResolvedDependencies());
}

TEST_F(Buildings, SenseOnlyTheirKindOfRider)
{
    Start();
    auto& head = Spawn<TrainHead>();
    auto& front = Spawn<WagonBase>();
    auto& rear = Spawn<WagonBase>();
    const auto put = [&](BaseTrackUser& rider, int x) {
        rider.BaseSetup(level->Node({x, 13}), 0.5f);
        shop->TryInteract(rider);
    };
    // The trigger covers x = 6 and 7. The head is no wagon and leaves no entry. At 6 front gives
    // "first" and "stay", and rear "enter" and "stay"; front adds a "stay" at 7, and at 8 the two
    // give "exit" and "last". Entering thus includes a stay in the same call.
    put(head, 6);
    put(front, 5);
    put(front, 6);
    put(rear, 6);
    put(front, 7);
    put(front, 8);
    put(rear, 8);
    EXPECT_THAT(shop->calls, ElementsAre("first", "stay", "enter", "stay", "stay", "exit", "last"));
}

} // namespace
} // namespace sawline::test
