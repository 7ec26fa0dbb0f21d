/*
 * Plays the first level and checks when boosters are offered, what they change while they run and
 * what is left afterwards. Sales are raised directly on the station to bring on an offer, which is
 * then taken through script taps, with an ad, a skipit or a free offer as payment. Effects are
 * read from tiles, wagons, stat modifiers and the wallet. Several waits are computed from
 * BoostersConfig, so they follow its delays and durations.
 */
#include "core/scenes/PauseManager.h"
#include "engine/scene/Scenes.h"
#include "playtest/Bot.h"
#include "progression/boosters/BoostersConfig.h"
#include "progression/boosters/CapacityBooster.h"
#include "progression/boosters/DamageBooster.h"
#include "progression/boosters/MoneyBooster.h"
#include "progression/boosters/NitroBooster.h"
#include "progression/boosters/WagonsAmountBooster.h"
#include "progression/stats/StatModifiersProvider.h"
#include "support/FirstLevel.h"
#include "targeting/sdks/Sdks.h"
#include "targeting/standins/LocalAdMediation.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/wagons/WagonsController.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/boosters/FreeBoosterPopup.h"
#include "world/grid/CellRange.h"
#include "world/grid/GridGeneric.h"
#include "world/station/SellingStation.h"
#include "world/tiles/ResourceTile.h"

namespace sawline::test {
namespace {

class BoostersInGame : public FirstLevel {
protected:
    template<class T>
    static T& The()
    {
        // The result is dereferenced unchecked, so a T must exist in the loaded scene.
        return *Scenes::FindFirst<T>();
    }

    static void CountSales(int count)
    {
        // Announces the sales one at a time with no cargo delivered; the offer under test depends
        // on the number of events.
        for (int i = 0; i < count; ++i)
            SellingStation::Instance->OnResoucesSold.Raise(1);
    }

    static int GildedTilesCount()
    {
        const GridGeneric& grid = Locomotive::Instance->Grid();
        int count = 0;
        for (Vec2Int cell : CellRange(grid.Size()))
            if (const auto* tile = grid.Find<ResourceTile>(cell))
                count += tile->CollectablesPriceMultiplayer == 3;
        return count;
    }

    const BoostersConfig& config = Config<BoostersConfig>();
};

TEST_F(BoostersInGame, MoneyIsOfferedAtTheFifthSaleAndGildsTheFieldForItsUnpausedTime)
{
    CountSales(4);
    session.Wait(1);
    EXPECT_FALSE(The<MoneyBooster>().IsVisible());
    CountSales(1);
    Play("wait 1\ntap MoneyBooster\nexpect \"Skip the ad?\" 1\nwait 0.3\ntap Watch\nwait 1\ntap CloseAd\nwait 1");
    EXPECT_EQ(GildedTilesCount(), 0) << "the ad was closed early";

    // An ad closed early grants nothing, but the booster has to be offered again within 30
    // seconds.
    ASSERT_TRUE(session.WaitUntil([] { return The<MoneyBooster>().IsOffered(); }, 30));
    Play("wait 1\ntap MoneyBooster");
    WatchAd();
    session.Wait(5);
    EXPECT_EQ(GildedTilesCount(), Locomotive::Instance->Grid().GetUniqueEntrieCount<ResourceTile>());

    // A pause as long as the whole boost must not use up its time. With 5 seconds played before
    // the pause and BoostDuration - 6 after it, about one second remains, and the final 6 seconds
    // go past the end.
    PauseManager::Instance->SetPause(true);
    session.Wait(config.BoostDuration);
    PauseManager::Instance->SetPause(false);
    session.Wait(config.BoostDuration - 6);
    EXPECT_TRUE(The<MoneyBooster>().IsBoostActivated());
    session.Wait(6);
    EXPECT_EQ(GildedTilesCount(), 0);
    EXPECT_FALSE(The<MoneyBooster>().IsVisible());
}

TEST_F(BoostersInGame, AnOfferThatRanOutWhileItWasBeingPaidStillBoostsForItsTimeOnly)
{
    const MoneyBooster& money = The<MoneyBooster>();
    CountSales(5);
    Play("wait 1\ntap MoneyBooster\nexpect \"Skip the ad?\" 1");
    // Lets the offer expire while the question about the ad is still open. The purchase already
    // begun must go through all the same.
    ASSERT_TRUE(session.WaitUntil([&] { return !money.IsOffered(); }, config.OfferDuration));
    Play("wait 1\ntap Watch");
    WatchAd();
    // The countdown shows 40 seconds once the boost has begun, so 41 seconds later it must be
    // over, with nothing added for the late payment.
    Play("expect 00:40 6");
    session.Wait(41);
    EXPECT_FALSE(money.IsBoostActivated());
}

TEST_F(BoostersInGame, AskingForAnAdThatIsGoneLeavesTheButtonsListening)
{
    const MoneyBooster& money = The<MoneyBooster>();
    CountSales(5);
    Play("wait 1\ntap MoneyBooster\nexpect \"Skip the ad?\" 1\nwait 0.5");
    // Puts a fresh mediation in place for the tap on Watch, so the request finds no ad. The
    // previous one is kept and moved back afterwards for later requests.
    auto loadedMediation = std::exchange(Sdks::Shared().adMediation, std::make_unique<LocalAdMediation>());
    Play("tap Watch\nwait 1");
    Sdks::Shared().adMediation = std::move(loadedMediation);

    // With a skipit in the wallet the tap starts the boost without an ad, which proves that the
    // button still reacts after the failed request.
    wallet.skipits.SetValue(1);
    ASSERT_TRUE(session.WaitUntil([&] { return money.IsOffered(); }, 60));
    Play("wait 1\ntap MoneyBooster");
    EXPECT_TRUE(money.IsBoostActivated());
}

TEST_F(BoostersInGame, FreeOffersAreTakenOneAfterAnotherAndOnlyTheGainsOutlastThem)
{
    const GlobalStatModifier& damage = StatModifiersProvider::Shared().GetStatModifier(StatType::Damage);
    for (BoosterExtended* booster : Scenes::FindFirst<MoneyBooster>()->Object().AllInChildren<BoosterExtended>())
        booster->PushFreeOffer();
    // The element type is std::string because a literal cannot be joined to a char pointer with +.
    for (const std::string name : {"Damage", "Capacity", "Nitro", "WagonsAmount"})
        Play("wait 1\ntap " + name + "Booster");
    session.Wait(1);
    EXPECT_EQ(damage.GetBaseValueModifier(), 2);
    EXPECT_TRUE(WagonsController::Instance->IsEffectActive(WagonsVfxType::BigSaw));
    EXPECT_TRUE(WagonCargo::Instance->IsInfiniteCapacityEnabled());

    // Once the boost time has passed, the timed effects must be off, while the fuel and the wagons
    // gained remain.
    session.Wait(config.BoostDuration);
    EXPECT_EQ(damage.GetBaseValueModifier(), 0);
    EXPECT_FALSE(WagonsController::Instance->IsEffectActive(WagonsVfxType::BigSaw));
    EXPECT_FALSE(WagonCargo::Instance->IsInfiniteCapacityEnabled());
    Play("check fuel == 30\ncheck wagons == [1,1,1,1,1,1]");
}

TEST_F(BoostersInGame, OffersKeepTheirDistanceAndAnEmptyTankCutsTheNitrosCooldownShort)
{
    NitroBooster& nitro = *NitroBooster::Instance;
    CountSales(5);
    wallet.nitroFuel.SetValue(1);
    // One second before the shortest delay ends, the money offer still stands and nitro must hold
    // back. It then has to appear within the longest delay.
    session.Wait(config.DelayRangeBetweenOffers.x - 1);
    EXPECT_TRUE(The<MoneyBooster>().IsOffered());
    EXPECT_FALSE(nitro.IsOffered());
    ASSERT_TRUE(session.WaitUntil([&] { return nitro.IsOffered(); }, config.DelayRangeBetweenOffers.y));

    wallet.skipits.SetValue(1);
    // The skipit pays for the offer: fuel goes from 1 to 31 and the wallet's skipit is spent.
    Play("wait 1\ntap NitroBooster\nwait 1\ncheck fuel == 31");
    EXPECT_EQ(wallet.skipits.Value(), 0);
    // Half a unit is enough to start Nitro but soon runs out, after which a new offer must come
    // within the longest delay between offers.
    wallet.nitroFuel.SetValue(0.5f);
    Play("tap Nitro");
    EXPECT_TRUE(session.WaitUntil([&] { return nitro.IsOffered(); }, config.DelayRangeBetweenOffers.y));
}

TEST_F(BoostersInGame, TheGiftPopupPausesTheGameAndCallsBackOnceItIsUsed)
{
    int uses = 0;
    The<FreeBoosterPopup>().ShowPopup(
        Sprite::Load("saw"), "Damage", "Triple damage!", [&] { ++uses; },
        The<DamageBooster>().boosterButton->button->GetRect());
    Play("wait 1\ncheck paused == true\ntap USE\nwait 1\ncheck paused == false");
    EXPECT_EQ(uses, 1);
}

using LongBoosters = BoostersInGame;

// The alias runs the same fixture under a second suite name, so up to an hour of simulated play
// can be filtered apart from the short tests.
TEST_F(LongBoosters, AllFiveAreOfferedInOrdinaryPlay)
{
    std::set<std::string> offered;
    // The bot evaluates this as its goal. Offers need not overlap, so names are gathered in a set
    // that outlives the calls, and one offered twice counts once. Without a nitro booster instance
    // nothing is added.
    const auto hasSeenAll = [&] {
        if (NitroBooster::Instance)
            for (const auto* booster : NitroBooster::Instance->Object().AllInChildren<BoosterExtended>())
                if (booster->IsOffered())
                    offered.insert(booster->boosterButton->button->Object().name);
        return offered.size() == 5;
    };
    EXPECT_TRUE(playtest::Bot(session).Play(3600, hasSeenAll)) << testing::PrintToString(offered);
}

} // namespace
} // namespace sawline::test
