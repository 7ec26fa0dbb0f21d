/*
 * Checks how mineable tiles lose hit points, drop units onto the track, announce hits, burn and
 * survive a restart. The fixture loads a small level and damages its tiles through TestLevel::Hit
 * or directly through SetDamage and Burn. What was dropped is read from the shared
 * CollectableResourcesConfig, whose totals run on through a test, so the expected numbers build on
 * the steps before them.
 */
#include "world/tiles/ResourceTile.h"
#include "progression/events/ResourceTileEventBus.h"
#include "support/Frames.h"
#include "world/TestLevel.h"
#include "world/collectables/CollectableResourcesConfig.h"
#include "world/tiles/CompositeEntity.h"

#include <gmock/gmock.h>

namespace sawline::test {
namespace {

using testing::ElementsAre;

class Tiles : public testing::Test {
protected:
    BaseTrackUser& Locomotive()
    {
        auto& rider = Spawn<BaseTrackUser>();
        rider.BaseSetup(level.AnyNode(), 0);
        return rider;
    }
    std::shared_ptr<ResourceTile> TileAt(Vec2Int cell) { return Share(*level.Grid().Find<ResourceTile>(cell)); }

    // The first string is the top row: the composite covers (0, 4) to (1, 5), the rock is at the
    // bottom left, and the gold lies right beside it.
    TestLevel level{{
        "C.oooo",
        "..oooo",
        "oo...o",
        "oo...o",
        "oo...o",
        "oGoooo",
    }};
    const Vec2Int rock{0, 0};
    const Vec2Int gold{1, 0};
    const CollectableResourcesConfig& onTrack = CollectableResourcesConfig::Shared();
};

TEST_F(Tiles, DropTheShareOfUnitsThatTheLostHitPointsStandFor)
{
    // The rock has 100 hit points and 12 units at 2 each. With 50 left it keeps 6 units, so 6 have
    // dropped.
    level.Hit(rock, 50);
    EXPECT_EQ(onTrack.CapacityOnTrack(), 6);
    level.Hit(rock, 5); // 5.4 units are left, which rounds to 5
    EXPECT_EQ(onTrack.CapacityOnTrack(), 7);
    EXPECT_NEAR(onTrack.PriceOnTrack(), 14, 1e-4);

    // Applies to the 5 units still in the rock, which now drop at 6 each. The 7 already on the
    // track keep their price, and the gold adds neither units nor price.
    TileAt(rock)->CollectablesPriceMultiplayer = 3;
    level.Hit(rock);
    level.Hit(gold);
    EXPECT_EQ(onTrack.CapacityOnTrack(), 12);
    EXPECT_NEAR(onTrack.PriceOnTrack(), 14 + 5 * 6, 1e-4);
    EXPECT_TRUE(level.Grid().Find<EmptyTile>(rock) && level.Grid().Find<EmptyTile>(gold));
}

TEST_F(Tiles, AnnounceHitsButNotEffects)
{
    std::vector<std::string> heard;
    ResourceTileEventBus& bus = ResourceTileEventBus::Shared();
    bus.OnCollectablesDropped.SubscribeForever([&] { heard.emplace_back("dropped"); });
    bus.OnDamaged.SubscribeForever([&] { heard.emplace_back("damaged"); });
    // The cell must already be free when the event arrives, or the list gets "too early".
    bus.OnDestroyed.SubscribeForever(
        [&](Vec2Int cell) { heard.emplace_back(level.Grid().Find<EmptyTile>(cell) ? "destroyed" : "too early"); });

    // The shared pointer keeps the tile usable after it has left the grid, so it can be hit once
    // more. That hit reports true again but announces nothing.
    const auto tile = TileAt(rock);
    EXPECT_FALSE(tile->SetDamage(level.AnyNode(), 30, DamageType::Crit));
    EXPECT_TRUE(tile->SetDamage(level.AnyNode(), 500, DamageType::Default));
    EXPECT_TRUE(tile->SetDamage(level.AnyNode(), 500, DamageType::Default));
    EXPECT_FALSE(TileAt(gold)->SetDamage(level.AnyNode(), 30, DamageType::Effect));
    EXPECT_TRUE(TileAt(gold)->SetDamage(level.AnyNode(), 500, DamageType::Effect));
    // The first two entries come from the critical hit and the last two from the deadly one.
    // Neither effect on the gold is heard, though the second destroys it.
    EXPECT_THAT(heard, ElementsAre("dropped", "damaged", "dropped", "destroyed"));
}

TEST_F(Tiles, BurnInRoundedUpStepsAndOnlyOnceAtATime)
{
    const auto tile = TileAt(rock);
    int finished = 0;
    tile->OnBurnFinished.SubscribeForever([&] { ++finished; });
    BaseTrackUser& locomotive = Locomotive();
    // A step of 10 / 4 = 2.5 is rounded up to 3, so four steps take 12. The second burn arrives
    // while this one runs and is ignored; its 50 would show in the sum.
    tile->Burn(locomotive, {.Duration = 2, .DamageCallsCount = 4, .TotalDamage = 10});
    tile->Burn(locomotive, {.Duration = 1, .DamageCallsCount = 1, .TotalDamage = 50});

    RunSeconds(2.4);
    EXPECT_NEAR(tile->MaxHp() - tile->Hp(), 12, 1e-9);
    EXPECT_EQ(finished, 0);
    RunSeconds(1);
    EXPECT_EQ(finished, 1);

    // Far beyond 32 bits. It ends at the first check that finds the tile gone.
    tile->Burn(locomotive, {.Duration = 2, .DamageCallsCount = 4, .TotalDamage = 1e12});
    RunSeconds(0.6);
    EXPECT_TRUE(level.Grid().Find<EmptyTile>(rock));
    EXPECT_EQ(finished, 2);
}

TEST_F(Tiles, StopBurningWhenTheSceneEnds)
{
    // A weak pointer does not keep the tile alive, so it expires only if the running burn lets go
    // of it when the scene is replaced.
    const std::weak_ptr<ResourceTile> tile = TileAt(rock);
    tile.lock()->Burn(Locomotive(), {.Duration = 2, .DamageCallsCount = 4, .TotalDamage = 80});
    level.Start();
    EXPECT_TRUE(tile.expired());
    RunSeconds(3);
    EXPECT_EQ(onTrack.CapacityOnTrack(), 0);
}

TEST_F(Tiles, ACompositeSharesItsHitPointsAndDropsAHitLate)
{
    // Any covered cell reaches the same hit points, as the reading from another cell shows. The
    // units of this hit fall with the next one, even if that deals 0.
    level.Hit({1, 4}, 200);
    EXPECT_EQ(level.Grid().Find<CompositeEntityTile>({0, 5})->Hp(), 200);
    EXPECT_EQ(onTrack.CapacityOnTrack(), 0);
    level.Hit({1, 5}, 0);
    EXPECT_EQ(onTrack.CapacityOnTrack(), 24);

    level.Restart();
    // Health is saved in 255 steps: 200 of 400 is 127.5, stored as 127, and comes back as about
    // 199.2.
    EXPECT_NEAR(level.Grid().Find<CompositeEntityTile>({1, 4})->Hp(), 400 * 127 / 255.0, 1e-3);
    level.Hit({0, 4});
    EXPECT_EQ(level.Grid().GetUniqueEntrieCount<CompositeEntityTile>(), 0);
    EXPECT_EQ(onTrack.CapacityOnTrack(), 24);
    level.Restart();
    EXPECT_EQ(level.Grid().GetUniqueEntrieCount<CompositeEntityTile>(), 0);
}

TEST(Deposit, ShowsItsLastStageOnlyWhileWhole)
{
    // The expected stages fit hit points times 3 over 100, rounded down: 99 gives 2.97 and so
    // stage 2, 30 gives 0.9 and so stage 0. At zero there is no stage at all.
    const std::pair<double, std::optional<int>> cases[] = {{100, 3}, {99, 2}, {50, 1}, {30, 0}, {10, 0}, {0, {}}};
    for (const auto& [hp, stage] : cases)
        EXPECT_EQ(Deposit(hp, 100, 10).RequiredVisualStage(4), stage) << hp;
}

} // namespace
} // namespace sawline::test
