/*
 * Checks how the train drives, sounds and is framed by the camera, and how upgrades are bought.
 * The driving tests press on the world or reload with given wagons and compare speeds with the
 * values in the configuration. The upgrade tests tap the buttons or call UpgradesController
 * directly, and look at coins, prices and wagon levels afterwards. A train starts with one wagon
 * and no coins, so a purchase needs coins set by the test or a free offer.
 */
#include "TrainFixture.h"
#include "core/audio/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "train/movement/TrainMovementConfig.h"
#include "train/movement/TrainSoundEffectsController.h"
#include "train/upgrades/UpgradesController.h"
#include "train/upgrades/UpgradesControllerConfig.h"

namespace sawline::test {
namespace {

using Driving = TrainFixture;
using Upgrades = TrainFixture;

TEST_F(Driving, TopSpeedComesInHalfASecondAndGoesInLess)
{
    playtest::Press(session, playtest::PointOnWorld());
    session.Wait(0.55);
    EXPECT_FLOAT_EQ(Head().Speed(), Config<TrainMovementConfig>().maxSpeedOptions.At(1));
    playtest::Release(session);
    session.Wait(0.4);
    EXPECT_EQ(Head().Speed(), 0);

    const Vec3 position = Head().GetTransform().Position();
    // A tap on a button must not count as a press on the world, which would move the train.
    playtest::Tap(session, "IncreaseSpeed");
    EXPECT_EQ(Head().GetTransform().Position(), position);
}

TEST_F(Driving, AReloadedTrainIsWeighedWhole)
{
    ReloadWith({5, 4, 3, 2, 1});
    const double unladen = Config<TrainMovementConfig>().maxSpeedOptions.At(1);
    // Both expected speeds fit a divisor of 1 + 4 × the wagon weight: 1.14 for a weight of 0.035,
    // and 2 for the 0.25 set below. The speed bonus then multiplies the result by 1.5, with no
    // reload needed.
    EXPECT_NEAR(Movement().MaxSpeed(), unladen / 1.14, 1e-5);
    TrainMovementConfig::SetWagonWeight(0.25f);
    Raise(StatType::Speed, 0.5f);
    EXPECT_NEAR(Movement().MaxSpeed(), unladen / 2 * 1.5, 1e-5);
}

TEST_F(Driving, TheEngineIsHeardAgainWhenEffectsComeBackOn)
{
    const AudioSource& engine = *Scenes::FindFirst<TrainSoundEffectsController>()->defaultLoop;
    // The press keeps the train running, so that silence can only come from the setting.
    playtest::Press(session, playtest::PointOnWorld());
    for (const bool isOn : {false, true}) {
        AudioService::Instance->SetSoundEffectsState(isOn);
        session.Wait(0.5);
        EXPECT_EQ(engine.IsPlaying() && engine.volume > 0, isOn);
    }
}

TEST_F(Driving, TheCameraShowsTenCellsAcrossOnAnyScreen)
{
    for (Vec2Int size : {Vec2Int(600, 800), Vec2Int(450, 1050)}) {
        Screen::Resize(size);
        // The camera needs a frame to adapt to the new screen size.
        session.Frame();
        const Vec3 fiveCellsRight = Head().GetTransform().Position() + Axis::right * 5.0f;
        // A viewport x of 1 is the right edge, so five cells to the right of the head reach it on
        // a wide screen and on a narrow one.
        EXPECT_NEAR(Camera::Main()->WorldToViewportPoint(fiveCellsRight).x, 1, 0.03);
    }
}

TEST_F(Upgrades, EachButtonChargesItsPriceWhichThenRisesAndIsSaved)
{
    Coins().SetValue(1000);
    // Capacity and speed are noted before the purchases, to show after the reload that the
    // upgrades were saved along with the prices.
    const int capacity = Cargo().PileCapacity();
    const float speed = Movement().MaxSpeed();
    std::vector<double> prices;
    for (const UpgradeType type : allUpgradeTypes) {
        const double price = UpgradesController::Instance->Price(type);
        const double before = Coins().Value();
        playtest::Tap(session, ToText(type));
        EXPECT_EQ(Coins().Value(), before - price);
        // Stored in the order of allUpgradeTypes and looked up by the value of the type at the
        // end, so that list must follow the order of the enum.
        prices.push_back(UpgradesController::Instance->Price(type));
        EXPECT_GT(prices.back(), price);
    }

    // The merge is still running, and has no second pair.
    const double left = Coins().Value();
    playtest::Tap(session, "MergeWagons");
    Reload();
    EXPECT_EQ(Coins().Value(), left);
    // The starting wagon and the bought one have become a single wagon of level 2, although the
    // reload came while the merge was still running.
    EXPECT_EQ(Levels(), std::vector{2});
    EXPECT_GT(Cargo().PileCapacity(), capacity);
    EXPECT_GT(Movement().MaxSpeed(), speed);
    for (const UpgradeType type : allUpgradeTypes)
        EXPECT_EQ(UpgradesController::Instance->Price(type), prices[static_cast<size_t>(type)]);
}

TEST_F(Upgrades, AFreeOneNeedsNoCoinsAndCanBeRenewedByItsOwnPurchase)
{
    UpgradesController& upgrades = *UpgradesController::Instance;
    // Without coins this tap buys nothing. One wagon has no pair to merge, so the free merge below
    // is not shown either.
    playtest::Tap(session, "AddWagon");
    upgrades.MakeFree(UpgradeType::MergeWagons);
    EXPECT_FALSE(playtest::IsTextVisible("FREE"));

    // Makes the upgrade free again from within its own purchase. That happens at two wagons and
    // not at three, so the loop gets two free ones and the offer is gone afterwards.
    upgrades.OnUpgraded.SubscribeForever([&](UpgradeType type) {
        if (Levels().size() == 2)
            upgrades.MakeFree(type);
    });
    upgrades.MakeFree(UpgradeType::AddWagon);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(playtest::IsTextVisible("FREE"));
        playtest::Tap(session, "AddWagon");
        session.Wait(0.4);
    }
    EXPECT_FALSE(playtest::IsTextVisible("FREE"));
    EXPECT_EQ(Levels().size(), 3u);
    EXPECT_EQ(upgrades.PriceLevel(UpgradeType::AddWagon), 3);
}

TEST_F(Upgrades, ASecondTapWhileTheFreeStateFadesBuysNothingWithoutCoins)
{
    UpgradesController& upgrades = *UpgradesController::Instance;
    const int level = upgrades.PriceLevel(UpgradeType::IncreaseSpeed);
    upgrades.MakeFree(UpgradeType::IncreaseSpeed);
    playtest::Tap(session, "IncreaseSpeed");
    // Comes while the button is still leaving its free state. It must be treated as a normal
    // purchase, which fails with no coins, so the level rises by one and not by two.
    playtest::Tap(session, "IncreaseSpeed");
    session.Wait(1);
    EXPECT_EQ(upgrades.PriceLevel(UpgradeType::IncreaseSpeed), level + 1);
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_FALSE(upgrades.OfferOf(UpgradeType::IncreaseSpeed).isAllowed);
}

TEST_F(Upgrades, TheLastPriceOfSpeedIsNeverCharged)
{
    UpgradesController& upgrades = *UpgradesController::Instance;
    // Enough coins that running out of them cannot be what ends the loop.
    Coins().SetValue(1e12);
    int purchases = 0;
    for (; upgrades.OfferOf(UpgradeType::IncreaseSpeed).isAllowed; ++purchases)
        upgrades.Buy(UpgradeType::IncreaseSpeed);
    // The last entry of the price list marks the end and is not sold: with n prices there are n -
    // 1 purchases.
    EXPECT_EQ(purchases, Config<UpgradesControllerConfig>().increaseSpeedPriceOptions.Count() - 1);
    // Once the end is reached, the free offer is refused and the button goes on showing MAX.
    upgrades.MakeFree(UpgradeType::IncreaseSpeed);
    EXPECT_TRUE(playtest::IsTextVisible("MAX"));
    EXPECT_FALSE(upgrades.IsFree(UpgradeType::IncreaseSpeed));
}

} // namespace
} // namespace sawline::test
