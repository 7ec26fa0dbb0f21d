/*
 * Follows cargo from the track into the wagon, through a reload and on to the sale at the station.
 * Loads are set up by rewriting the saved train state and reloading, which avoids having to
 * collect them. The last test lets a bot play the first level to check the balance of prices and
 * playing time.
 */
#include "TrainFixture.h"
#include "playtest/Bot.h"
#include "progression/levels/ProgressTracker.h"
#include "train/upgrades/UpgradesController.h"
#include "train/wagons/WagonWeapon.h"
#include "world/collectables/CollectableResource.h"
#include "world/collectables/CollectablesDrop.h"
#include "world/station/SellingStation.h"
#include "world/track/TrackNode.h"
#include "world/visuals/MaterialsPicker.h"

namespace sawline::test {
namespace {

class CargoWagon : public TrainFixture {
protected:
    void ReloadWithLoad(int units, double price)
    {
        Reload([&](TrainState& state) { state.cargoWagonState = {1, units, price}; });
    }

    static void Drop(TrackNode& node, int units)
    {
        // Drops a single piece of the tier closest to the wanted units, so the amount is exact
        // only where such a tier exists.
        CollectableResourcesConfig& tiers = CollectableResourcesConfig::Shared();
        DropCollectable(node, tiers.GetClosestTier(units), 1, MaterialsPicker::DefaultCollectable(), tiers);
    }
};
using LongEconomy = TrainFixture;

TEST_F(CargoWagon, ItsLoadKeepsCountAndValueOverAReload)
{
    for (const int units : {1, 8, 49, 2000}) {
        ReloadWithLoad(units, 70);
        // The first reload brings in the state written by the test; this one reads back what the
        // train saved itself.
        Reload();
        EXPECT_EQ(Cargo().UtilizedCapacity(), units);
        EXPECT_NEAR(Cargo().Pile()->Price(), 70, 1e-6);
    }
}

TEST_F(CargoWagon, TakesWhatFitsAndLeavesTheRest)
{
    // Leaves room for 3 units. Neither piece of 5 fits, but the 2 dropped after them must still be
    // taken, which leaves 1 free.
    ReloadWithLoad(Cargo().PileCapacity() - 3, 10);
    TrackNode& node = *Cargo().ActiveNode();
    TrackNode& farthest = *node.NextNode()->NextNode()->NextNode();
    for (const int units : {5, 5, 2})
        Drop(farthest, units);

    // The train stands still, and the piece must arrive all the same.
    Cargo().GrabCollectableResources(node);
    session.Wait(1);
    EXPECT_EQ(Cargo().UtilizedCapacity(), Cargo().PileCapacity() - 1);
    EXPECT_FALSE(Cargo().Pile()->Peek()->IsAnimating());
    EXPECT_EQ(farthest.CollectableResourcesCount(), 2);

    Cargo().EnableInfiniteCapacity();
    Cargo().GrabCollectableResources(node);
    // The two pieces of 5 left on the track come on top of a load 1 below capacity: -1 + 10 = 9.
    EXPECT_EQ(Cargo().UtilizedCapacity(), Cargo().PileCapacity() + 9);
}

TEST_F(CargoWagon, SellsOnlyWhenTheScreenIsLetGoAtTheStation)
{
    ReloadWithLoad(40, 14);
    Raise(StatType::Income, 0.5f);
    // With the weapon idle, breaking boxes on the way does not add to the load of 40.
    Head().WeaponWagon(1).isDealingDamage = false;
    const SellingStation& station = *SellingStation::Instance;

    playtest::Press(session, playtest::PointOnWorld());
    ASSERT_TRUE(session.WaitUntil([&] { return station.IsInteracting(); }, 20));
    // Arriving is not enough: while the screen stays pressed, no coins are paid.
    session.Wait(0.2);
    EXPECT_EQ(Coins().Value(), 0);

    playtest::Release(session);
    // The value of 14 with half as much again for income gives 21. It is paid on release, while
    // the station goes on processing for up to 4 seconds.
    EXPECT_NEAR(Coins().Value(), 21, 1e-9);
    EXPECT_EQ(Cargo().UtilizedCapacity(), 0);
    EXPECT_TRUE(station.IsProcessingResources());
    EXPECT_TRUE(session.WaitUntil([&] { return !station.IsProcessingResources(); }, 4));
}

TEST(Station, ShowsMoreCoinsForLargerLoads)
{
    for (const auto& [sold, coins] : {std::pair(1, 2), {100, 2}, {500, 6}, {1000, 9}, {2000, 15}})
        EXPECT_EQ(SellingStation::GoldParticlesAmount(sold), coins);
}

TEST_F(LongEconomy, TheFirstSalePaysForAMergeAndTheFirstLevelTakesFourToEightMinutes)
{
    const UpgradesController& upgrades = *UpgradesController::Instance;
    playtest::Bot bot(session);
    ASSERT_TRUE(bot.Play(30, [] { return Coins().Value() > 0; }));
    // The first sale alone has to cover both prices.
    EXPECT_GE(Coins().Value(), upgrades.Price(UpgradeType::AddWagon) + upgrades.Price(UpgradeType::MergeWagons));

    // Together with the 30 seconds allowed above, this limits the level to 480 seconds, or eight
    // minutes. The check below sets the lower end at four.
    ASSERT_TRUE(bot.Play(450, [] { return ProgressTracker::Instance->TilesLeft() == 0; }));
    EXPECT_GT(Time::UnscaledNow(), 240);
}

} // namespace
} // namespace sawline::test
