/*
 * Mines tiles beside a loop, runs frames and reads how the track has spread into the freed ground.
 * The last two tests put an expansion task to a bare grid by hand, so that its plan can be looked
 * at before the track changes.
 */
#include "support/Frames.h"
#include "world/TestLevel.h"

namespace sawline::test {
namespace {

TEST(Expansion, BulgesIntoAPairOfFreedCellsButNotIntoOne)
{
    TestLevel level(Clearing({4, 3}, 1));
    level.Hit({2, 4});
    RunFrames(3);
    EXPECT_EQ(level.Picture(), (Map{"oo.ooo", "o####o", "o#..#o", "o####o", "oooooo"}));
    level.Hit({3, 4});
    RunFrames();
    EXPECT_EQ(level.Picture(), (Map{"oo##oo", "o####o", "o#..#o", "o####o", "oooooo"}));

    // A corner moves outward, and the node that it replaces goes.
    level.Hit({4, 4});
    RunFrames();
    EXPECT_EQ(level.Picture(), (Map{"oo###o", "o##.#o", "o#..#o", "o####o", "oooooo"}));
}

TEST(Expansion, GoesOnIntoGroundThatWasClearedBeforeItArrived)
{
    TestLevel level(Clearing({2, 2}, 3));
    // No frame runs between the hits, so the far rows lie open before the track at y = 4 can move.
    // It must then cross all three without a new hit to start it.
    for (int y : {7, 6, 5})
        for (int x : {3, 4})
            level.Hit({x, y});
    RunFrames(3);
    EXPECT_TRUE(level.Grid().Find<TrackNode>({3, 7}) && level.Grid().Find<TrackNode>({4, 7}));
}

TEST(Expansion, WaitsUntilTheTrainHasPassed)
{
    Ref<TrainHead> head;
    TestLevel level(Clearing({8, 3}, 1), [&](SceneObject& root, const World& world) {
        world.gridUpdater.locomotive = head = root.AddChildWith<TrainHead>("Head");
        head->ConnectWagon(root.AddChildWith<WagonBase>("Wagon"));
    });
    // The wagon stands on (3, 3), below the freed pair, and holds the track back although the head
    // is already past it.
    head->BaseSetup(level.Node({6, 3}), 0.5f);
    head->GetConnectedWagon(0).BaseSetup(level.Node({3, 3}), 0.5f);
    level.Hit({3, 4});
    level.Hit({4, 4});
    RunFrames(3);
    EXPECT_EQ(level.Picture().front(), "ooo..ooooo");

    head->GetConnectedWagon(0).ApplyMotion(2, true);
    RunFrames();
    EXPECT_EQ(level.Picture().front(), "ooo##ooooo");
}

TEST(Expansion, NeverCutsOffABayThatHoldsATile)
{
    for (bool hasObstacle : {false, true}) {
        // The bay's mouth, at x = 5, is one cell wide.
        GridGeneric grid(11, 12);
        LayLoop(grid,
                {{0, 0}, {0, 10}, {4, 10}, {4, 8}, {2, 8}, {2, 2}, {8, 2}, {8, 8}, {6, 8}, {6, 10}, {10, 10}, {10, 0}});
        if (hasObstacle)
            grid.Place<EnvironmentTile>({5, 5});

        ExpansionTask task(grid);
        // Moving out from (4, 9) closes the mouth towards x = 6. Plan accepts that in both rounds;
        // EnclosesObstacle tells whether the tile at (5, 5) would be shut in.
        ASSERT_TRUE(task.Plan(ExpansionArea(*grid.Find<TrackNode>({4, 9}), ExpansionAreaType::Forward)));
        EXPECT_EQ(task.EnclosesObstacle(), hasObstacle);
    }
}

TEST(Expansion, RefusesAPathThatAddsNoNode)
{
    GridGeneric grid(8, 8);
    LayLoop(grid, {{1, 1}, {1, 4}, {4, 4}, {4, 1}});
    ExpansionTask task(grid);
    const ExpansionArea stale(*grid.Find<TrackNode>({2, 4}), ExpansionAreaType::Forward);

    // Only the origin is left beside the area, so the path would start and end there and bypass the whole loop.
    for (Vec2Int cell : CellRange(grid.Size()))
        grid.Place<EmptyTile>(cell);
    LayLoop(grid, {{1, 1}, {1, 4}, {2, 4}, {2, 1}});
    // Makes sure that the refusal comes from the path and not from an area that has nothing to do.
    ASSERT_TRUE(stale.IsRequired());
    EXPECT_FALSE(task.Plan(stale));
    EXPECT_EQ(task.Execute(), nullptr);
    // The loop of 2 by 4 cells still has its 8 nodes.
    EXPECT_EQ(grid.GetUniqueEntrieCount<TrackNode>(), 8);
}

} // namespace
} // namespace sawline::test
