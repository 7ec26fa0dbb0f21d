/*
 * Builds levels from small pictures and checks the traced loop, the restoring of a saved state and
 * the numbers of the balance. The rows of a picture run from the top down while y counts up, which
 * matters when a cell is looked up by hand. A saved state reaches Start as a Cache; if no loop or
 * damage can be had from it, the level begins undamaged.
 */
#include "progression/levels/ProgressTracker.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "support/Frames.h"
#include "support/LogWatch.h"
#include "world/TestLevel.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/tiles/ResourceTile.h"

namespace sawline::test {
namespace {

TEST(LevelCreation, TracesClockwiseWithTheTilesOnTheLeft)
{
    int nodesCount = 0;
    TestLevel level({"~ooooo", "~....o", "~....o", "~....o", "~..ooo", "~~oooo"},
                    [&](SceneObject&, const World& world) {
                        // The track is laid while the level is being built, so a listener added
                        // after the constructor would miss the count.
                        world.gridCreator.OnTrackInitialized.SubscribeForever([&](int count) { nodesCount = count; });
                    });
    EXPECT_EQ(level.Picture(), (Map{"~ooooo", "~####o", "~#..#o", "~####o", "~##ooo", "~~oooo"}));
    EXPECT_EQ(nodesCount, 12);

    // First is the cell on the left of the way in, last the one on the left of the way out, and
    // mid the corner between them. At (2, 2) the track comes in westward and leaves southward:
    // first and last are nodes themselves there, and only mid, (3, 1), is a tile.
    struct Case {
        Vec2Int node, first, mid, last;
    };
    const Case cases[] = {
        {{2, 4}, {2, 5}, {2, 5}, {2, 5}}, // straight
        {{4, 4}, {4, 5}, {5, 5}, {5, 4}}, // a right turn
        {{2, 2}, {2, 1}, {3, 1}, {3, 2}}, // a left turn
    };
    for (const auto& [cell, first, mid, last] : cases) {
        EXPECT_EQ(level.Node(cell).FirstTiedTileCoords(), first);
        EXPECT_EQ(level.Node(cell).MidTiedTileCoords(), mid);
        EXPECT_EQ(level.Node(cell).LastTiedTileCoords(), last);
    }
}

TEST(LevelCreation, RunsOutToAnIslandAndBack)
{
    Map withIsland(7, "~.........");
    // Tiles lie on the left of the track, so a lone one cannot stay inside the loop: the track
    // runs out from the west side, rounds (3, 3) and comes back, which leaves (1, 3) and (2, 3)
    // outside as well.
    withIsland[3][3] = 'o';
    EXPECT_EQ(TestLevel(withIsland).Picture(), (Map{
                                                   "~#########",
                                                   "~#.......#",
                                                   "~####....#",
                                                   "~..o#....#",
                                                   "~####....#",
                                                   "~#.......#",
                                                   "~#########",
                                               }));
}

TEST(LevelCreation, TriesOtherStartsWhenTheFirstLeadsNowhere)
{
    // The tile beside the centre stops the search for a start before it has begun.
    const TestLevel level({"......o", "....ooo", "....ooo", "....ooo", ".......", ".......", "......."});
    EXPECT_EQ(level.Picture(), (Map{"####..o", "#..#ooo", "#..#ooo", "#..#ooo", "#..####", "#.....#", "#######"}));
}

TEST(LevelCreation, RestoresDamageAndWhatLayOnTheTrack)
{
    TestLevel level({"oooGG", "o..oo", "o..oo", "ooooo"});
    level.Hit({0, 0}, 50);
    level.Hit({1, 0}, 99.7); // too little is left to be saved
    level.Hit({4, 3});
    Cache cache = level.Save();
    EXPECT_EQ(cache.environmentState.collectablesOnTrack.count, 6 + 12);

    cache.environmentState.collectablesOnTrack = {1100, 3300};
    level.Start(&cache);
    RunFrames();
    EXPECT_EQ(level.Picture(), (Map{"oooo.", "o##oo", "o##oo", "o.ooo"}));
    // Health is saved in steps of 1/255: half gives 127, or 49.8 of 100. The 0.3 left at (1, 0) is
    // less than one step, so that tile comes back as destroyed.
    EXPECT_NEAR(level.Grid().Find<ResourceTile>({0, 0})->Hp(), 100 * 127 / 255.0, 1e-3);
    // Two of the 16 tiles are gone and a third is half mined, 2.5 in all; LocalProgress leaves out
    // the half.
    EXPECT_NEAR(level.Parts().progressTracker.ExactLocalProgress(), 2.5 / 16, 1e-3);
    EXPECT_EQ(level.Parts().progressTracker.LocalProgress(), 2.0f / 16);
    EXPECT_EQ(level.Parts().resourceTypesTracker.GetDestroyedResourcesAmountWith(ResourceTypeID::Gold), 1);

    const CollectableResourcesConfig& onTrack = CollectableResourcesConfig::Shared();
    EXPECT_EQ(onTrack.PriceOnTrack(), 3300);
    level.Hit({0, 0}); // only the half that had not been dropped
    EXPECT_EQ(onTrack.CapacityOnTrack(), 1100 + 6);
}

TEST(LevelCreation, StartsUndamagedWithoutAUsablePicture)
{
    TestLevel level(Clearing({2, 2}, 1));
    const Map fresh = level.Picture();
    Cache cache;
    level.Start(&cache);
    EXPECT_EQ(level.Picture(), fresh);

    cache.environmentState.durabilityDistributionMap.emplace().textureAsBase64String = "bm8gcGljdHVyZQ==";
    level.Start(&cache);
    EXPECT_EQ(level.Picture(), fresh);
}

TEST(LevelCreation, StartsUndamagedWhenTheSavedFieldHasNoLoop)
{
    TestLevel level({"ooooooo", "ooooooo", "ooo..oo", "ooo..oo", "ooooooo", "ooooooo", "ooooooo"});
    const Map fresh = level.Picture();
    // The lines that tie these islands to the shore cut through the clearing.
    const Map remains = {"o....oo", "o..ooo.", ".....oo", ".oo....", "o.o.o..", ".o...o.", ".oo...o"};
    for (Vec2Int cell : CellRange({7, 7}))
        level.Hit(cell, remains[6 - cell.y][cell.x] == 'o' ? 10 : 1000);
    // Taken before the restart: the damage is dropped together with its progress and counts, but
    // what lay on the track is kept.
    const int units = CollectableResourcesConfig::Shared().CapacityOnTrack();

    level.Restart();
    RunFrames();
    EXPECT_EQ(CountLogged("no closed loop"), 1);
    EXPECT_EQ(level.Picture(), fresh);
    EXPECT_EQ(level.Parts().progressTracker.ExactLocalProgress(), 0);
    EXPECT_EQ(level.Parts().resourceTypesTracker.GetDestroyedResourcesAmountWith(ResourceTypeID::Default), 0);
    EXPECT_EQ(CollectableResourcesConfig::Shared().CapacityOnTrack(), units);
}

TEST(LevelBalance, FollowsTheLoopTheRemoteFactorAndTheLegacyRamp)
{
    struct Case {
        DifficultyInputs inputs;
        float difficulty;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // With 10 as the third input, the first one drives a ramp: 1 at 8, then a rise of 2 spread
    // over the 15 that follow 10, so 15 gives 1 + 2 * 5 / 15, and 40 is held at 3.
    const Case cases[] = {
        {{1, 1, -1, 2}, 3 * 2},
        {{16, 2, 0, 2}, 3 * 7 * 2},
        {{1, 181, -1, 1}, 3 * 2161},
        {{1, 1200, -1, 1}, 3 * 21583},
        {{1, 1201, -1, 1}, 3 * 1450},
        {{8, 1, 10, 1}, 1},
        {{15, 1, 10, 1}, 1 + 2 * 5 / 15.0f},
        {{40, 1, 10, 1}, 3},
        // None of these gives tiles that can be mined, so the default holds.
        {{1, 1, -1, 0}, 3 * 1.95f},
        {{1, 1, -1, -1}, 3 * 1.95f},
        {{1, 1, -1, 0.1f}, 3 * 1.95f},
        {{1, 1, -1, 1e38f}, 3 * 1.95f},
        {{1, 1, -1, nan}, 3 * 1.95f},
    };
    for (const auto& [inputs, difficulty] : cases) {
        LevelBalance balance;
        balance.additionalDifficultyMultiplier = 3;
        balance.Initialize(inputs);
        EXPECT_FLOAT_EQ(balance.MiningDifficulty(), difficulty) << inputs.remoteDifficulty;
        // Health is above 0 only for a difficulty above 0.5. That rules out the remote 0.1, as 2 *
        // 0.3 - 1 = -0.4, while 1e38 fails because 2 * 3e38 is too large for a float.
        EXPECT_FLOAT_EQ(balance.FinalHealthMultiplier(), 2 * difficulty - 1);
        EXPECT_FLOAT_EQ(balance.FinalCollectablesAmountMultiplier(), difficulty);
        // The price falls as the amount rises: their product is 1, so the total worth stays the
        // same.
        EXPECT_FLOAT_EQ(balance.FinalCollectablesPriceMultiplier(), 1 / difficulty);
    }
}

} // namespace
} // namespace sawline::test
