/*
 * Checks dynamite from the arithmetic of one throw to its use in the level and its sale at the
 * kiosk. StopAtKiosk brings the train to an open kiosk and empties the stock, so that the counts
 * after it come from the kiosk. The kiosk tests differ in how the pack is paid for: with an ad,
 * with a skip-it or not at all in the tutorial.
 */
#include "progression/features/FeaturesUnlocker.h"
#include "support/FirstLevel.h"
#include "train/locomotive/Locomotive.h"
#include "train/tnt/TNTLauncher.h"
#include "ui/tnt/TNTPopUp.h"
#include "world/kiosk/TNTBuyStation.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline::test {
namespace {

class TNTInGame : public FirstLevel {
protected:
    TNTInGame() { FeaturesUnlocker::UnLock(UnLockableFeatureType::TNT); }

    void StopAtKiosk()
    {
        ASSERT_TRUE(session.WaitUntil([&] { return kiosk.IsVisible(); }, 125));
        // Short holds creep forward until the pop-up opens; after 200 tries of half a second a
        // train that keeps missing the stop gives up.
        for (int attempt = 0; attempt < 200 && kiosk.PopUpState() != PopUpState::Open; ++attempt)
            Play("hold 0.4\nwait 0.1");
        ASSERT_EQ(kiosk.PopUpState(), PopUpState::Open);
        session.Wait(0.5);
        wallet.tnt.SetValue(0);
    }

    TNTBuyStation& kiosk = *TNTBuyStation::Instance;
};

TEST(TNTThrow, RisesByItsHeightAndComesDownOnTheTarget)
{
    // The top lies 3 above the start: sqrt(2 * 20 * 3) = 10.954. Rising takes 0.548 s and falling
    // the 4 down to the ground 0.632 s, together 1.180 s, and 4 / 1.180 = 3.389 along z.
    const TNTLaunchData launch = TNTLauncher::CalculateLaunchData({0, 1, 0}, {0, 0, 4}, 3, -20);
    EXPECT_NEAR(launch.timeToTarget, 1.180, 1e-3);
    EXPECT_NEAR(launch.initialVelocity.y, 10.954, 1e-3);
    EXPECT_NEAR(launch.initialVelocity.z, 3.389, 1e-3);
}

TEST_F(TNTInGame, AThrowClearsItsBlockAndTheLoopGrowsIntoIt)
{
    const GridGeneric& grid = Locomotive::Instance->Grid();
    const int nodesBefore = grid.GetUniqueEntrieCount<TrackNode>();
    // Aim and blast are worked out before the throw, while the tiles are still on the grid.
    const ExplosionArea area = TNTLauncher::Instance->Aim();
    const ExplosionData blast = GetResourceTilesInExplosionRadius(grid, area, {});
    ASSERT_GE(blast.ExplodedTiles.size(), 9);

    wallet.tnt.SetValue(1);
    Play("wait 0.1\ntap TNT\ntap TNT\ncheck tnt == 0");
    Play("wait 5\nhold 6");
    for (Vec2Int cell : blast.ExplodedTiles)
        EXPECT_FALSE(grid.Find<ResourceTile>(cell));
    EXPECT_GT(grid.GetUniqueEntrieCount<TrackNode>(), nodesBefore);
}

TEST_F(TNTInGame, TheKioskPaysForAFinishedAdOnly)
{
    StopAtKiosk();
    Play("tap TNTForAd\nwait 0.5\ntap Watch\nwait 1\ntap CloseAd\nwait 1\ncheck tnt == 0");
    EXPECT_FALSE(kiosk.IsVisible());

    StopAtKiosk();
    Play("tap TNTForAd");
    WatchAd();
    Play("check tnt == 5");
}

TEST_F(TNTInGame, TheKioskOffersSkipItsOnceAndKeepsItsPackMeanwhile)
{
    StopAtKiosk();
    Play("tap TNTForAd\nwait 0.5\ntap ShowSkipIts\nwait 1.5\nexpect \"One skip-it pays\"\ntap Close\nwait 0.5");
    EXPECT_TRUE(kiosk.IsOffers());

    StopAtKiosk();
    Play("tap TNTForAd");
    WatchAd();
    Play("check tnt == 5");
}

TEST_F(TNTInGame, TheKioskTakesASkipItAndIsFreeInTheTutorial)
{
    wallet.skipits.SetValue(1);
    StopAtKiosk();
    Play("tap TNTForSkipIt\nwait 0.5\ncheck tnt == 5");
    EXPECT_EQ(wallet.skipits.Value(), 0);

    ASSERT_TRUE(session.WaitUntil([&] { return kiosk.IsVisible(); }, 125));
    kiosk.SetTutorialState(true);
    session.Wait(190);
    StopAtKiosk();
    EXPECT_ANY_THROW(Play("tap Close"));
    Play("tap FREE\nwait 0.5\ncheck tnt == 5");
    // Taking the free pack does not end the offer as long as the tutorial state is set.
    EXPECT_TRUE(kiosk.IsOffers());
    kiosk.SetTutorialState(false);
    session.Wait(0.1);
    EXPECT_FALSE(kiosk.IsOffers());
}

} // namespace
} // namespace sawline::test
