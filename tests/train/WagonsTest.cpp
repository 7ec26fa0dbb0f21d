/*
 * Tests the saw wagons from their level arithmetic to their behaviour in a running train. The
 * WagonLevels tests work on plain lists of levels; the SawWagons tests act on a real train, mostly
 * through the controller, and several set it up with ReloadWith first. Saw wagons are numbered
 * from 1 at the front. A merge takes some frames, so its tests either let frames pass or reload.
 */
#include "train/wagons/WagonWeapon.h"
#include "train/wagons/WagonWeaponConfig.h"

#include "TrainFixture.h"
#include "progression/events/WagonWeaponEventBus.h"
#include "progression/stats/InstanceStatModifier.h"
#include "train/TrainConfig.h"
#include "train/wagons/SawEffects.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline::test {
namespace {

using testing::ElementsAre;
using SawWagons = TrainFixture;

TEST(WagonLevels, NewWagonsRiseALevelEvery32ndTimeAndOnceAfter33)
{
    // By 32s alone number 193 would reach level 7, as 1 + 192 / 32 = 7, but that step comes one
    // wagon later, at 194. From there it is 32 again: 194 + 32 = 226.
    const std::pair<int, int> levelByNumber[] = {{1, 1},   {32, 1},  {33, 2},  {161, 6},
                                                 {193, 6}, {194, 7}, {225, 7}, {226, 8}};
    for (const auto& [number, level] : levelByNumber)
        EXPECT_EQ(WagonLevels::LevelOfNextWagon(number - 1), level) << number;

    // The count is never saved: it has to follow from the train alone.
    std::vector<int> bought;
    for (int count = 1; count <= 300; ++count) {
        bought.push_back(WagonLevels::LevelOfNextWagon(count - 1));
        const auto history = WagonLevels::AnalizeWeaponWagons(bought);
        ASSERT_EQ(history.spawnCount, count);
        ASSERT_EQ(history.lowestLevel, bought.back());
    }
}

TEST(WagonLevels, ASavedTrainIsMadeSound)
{
    // Sound means from high to low, within 1 to 15 and with at least one wagon, so {99, 0, -4}
    // becomes {15, 1, 1} and an empty list {1}.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{3, 2, 2, 1}, {3, 2, 2, 1}}, {{1, 2}, {2, 1}}, {{3, 1, 2}, {3, 2, 1}}, {{}, {1}}, {{99, 0, -4}, {15, 1, 1}},
        {{14, 15, 15}, {15, 15, 14}}};
    for (const auto& [saved, sound] : cases)
        EXPECT_EQ(WagonLevels::Sanitize(saved, 15), sound);
}

TEST_F(SawWagons, PaidAndRewardedOnesHaveALimitEach)
{
    const int paidLimit = Config<TrainConfig>().wagonsLimit;
    ASSERT_TRUE(Wagons().AddWagon(true));
    while (Wagons().AddWagon(false)) {
    }
    EXPECT_EQ(Head().ConnectedWagonsCount(), paidLimit + 1);
    while (Wagons().AddWagon(true)) {
    }
    EXPECT_EQ(Head().ConnectedWagonsCount(), paidLimit + 15);

    // Merging makes one wagon of two, which frees a place under the paid limit but leaves the
    // rewarded limit reached.
    Wagons().TryMergeWagonsPair();
    session.Wait(0.5);
    EXPECT_FALSE(Wagons().IsWagonsLimitReached());
    EXPECT_TRUE(Wagons().IsRewardedWagonsLimitReached());
}

TEST_F(SawWagons, TheForemostPairMergesAndASaveFinishesTheMerge)
{
    ReloadWith({3, 2, 2, 1, 1});
    std::vector<int> records;
    Wagons().OnHighestWagonLevelIncreased.SubscribeForever([&](int level) { records.push_back(level); });

    ASSERT_TRUE(Wagons().TryMergeWagonsPair());
    while (Head().ConnectedWagonsCount() == 6) {
        // The count must hold during the merge. A level 2 stands for two spawned wagons and a
        // level 3 for four: 4 + 2 + 2 + 1 + 1 = 10.
        ASSERT_EQ(Wagons().WagonsSpawnCount(), 10);
        session.Frame();
    }
    EXPECT_THAT(Levels(), ElementsAre(3, 3, 1, 1));

    ASSERT_TRUE(Wagons().TryMergeWagonsPair());
    ASSERT_TRUE(Wagons().TryMergeWagonsPair());
    // The pairs 3, 3 and 1, 1 are already merging, so a third call finds nothing. Of their results
    // only the 4 is a new record, since a 3 was there from the start.
    EXPECT_FALSE(Wagons().TryMergeWagonsPair());
    Reload();
    EXPECT_THAT(Levels(), ElementsAre(4, 2));
    EXPECT_THAT(records, ElementsAre(4));
}

TEST_F(SawWagons, ATrainLongerThanItsLoopKeepsRiding)
{
    ReloadWith(std::vector(45, 1));
    ASSERT_GT(Head().LengthWithWagons(), Head().Grid().GetUniqueEntrieCount<TrackNode>());

    std::vector<float> ways(45);
    for (int i = 0; i < 45; ++i) {
        Head().WeaponWagon(i + 1).isDealingDamage = false;
        Head().WeaponWagon(i + 1).OnMotionApplied.SubscribeForever([&ways, i](float way) {
            EXPECT_LT(std::abs(way), 0.1f);
            ways[i] += way;
        });
    }
    playtest::Hold(session, 4);
    EXPECT_GT(ways.front(), 4);
    EXPECT_THAT(ways, testing::Each(testing::FloatNear(ways.front(), 0.01f)));
}

TEST_F(SawWagons, AHitSumsItsPartsAndFollowsAStatRaisedWhileTheTrainIsOff)
{
    ReloadWith({2, 1});
    SceneObject& train = *Head().Object().Parent();
    train.SetActive(false);
    Raise(StatType::Damage, 0.5f);
    train.SetActive(true);

    WagonWeaponEventBus::Shared().OnFirstTimeDamageCalculationStarted.SubscribeForever([](InstanceStatModifier& added) {
        const bool isDamage = added.StatType == StatType::Damage;
        added.AddedPercentOfBaseValue = isDamage ? 1 : 0.125f;
        added.AddedPercentOfTotalValue = isDamage ? 0.5f : 0.0625f;
    });
    std::shared_ptr<ResourceTile> tile;
    for (Vec2Int cell : CellRange(Head().Grid().Size()))
        if (auto* found = Head().Grid().Find<ResourceTile>(cell); found && (!tile || found->Hp() > tile->Hp()))
            tile = Share(*found);

    const double rear = Config<WagonWeaponConfig>().OfLevel(1).damage;
    const double front = Config<WagonWeaponConfig>().OfLevel(2).damage;
    // In order: the raised damage, 100% of the base on top, half of the raised damage of both
    // wagons together, and 0.125 + 0.0625 = 0.1875 of the tile's full health. The second hit lacks
    // the additions because they belong to the first one.
    const double firstHit = 1.5 * rear + rear + 0.5 * 1.5 * (front + rear) + 0.1875 * tile->MaxHp();
    Head().WeaponWagon(2).SetDamage(tile.get());
    EXPECT_NEAR(tile->Hp(), tile->MaxHp() - firstHit, 1e-6);
    Head().WeaponWagon(2).SetDamage(tile.get());
    EXPECT_NEAR(tile->Hp(), tile->MaxHp() - firstHit - 1.5 * rear, 1e-6);
}

TEST_F(SawWagons, AnEffectStaysOnWhileAnybodyHoldsItAndReachesNewWagons)
{
    // Two holders less one leaves the effect on; the second release below brings it to zero.
    for (const bool enable : {true, true, false})
        Wagons().ChangeWagonsEffectState(WagonsVfxType::BigSaw, enable);
    Wagons().AddWagon(false);
    EXPECT_TRUE(Head().WeaponWagon(2).effects->IsBigSawEnabled());
    Wagons().ChangeWagonsEffectState(WagonsVfxType::BigSaw, false);
    EXPECT_FALSE(Head().WeaponWagon(2).effects->IsBigSawEnabled());
}

} // namespace
} // namespace sawline::test
