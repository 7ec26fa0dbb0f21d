/*
 * Drives the train through scripted taps on the nitro button and checks fuel, speed and the
 * button's state, first over one whole load of fuel and then across pauses.
 */
#include "support/FirstLevel.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/nitro/NitroConfig.h"
#include "ui/nitro/NitroButton.h"

namespace sawline::test {
namespace {

using Nitro = FirstLevel;

TEST_F(Nitro, AppearsWithTheFirstFuelAndDrivesAndSellsUntilThatIsGone)
{
    EXPECT_ANY_THROW(Play("tap Nitro"));
    wallet.nitroFuel.SetValue(10);
    Play("expect 10.0L 1\ntap Nitro\nwait 3");
    EXPECT_GT(Locomotive::Instance->Speed(), TrainMovementController::Instance->MaxSpeed());

    // About 3 s have passed since the tap, so this wait ends half a second before the ten litres
    // run out.
    session.Wait(10 * Config<NitroConfig>().FuelConsumptionTimePerLiter - 3.5);
    EXPECT_TRUE(NitroButton::Instance->IsNitroActive());
    Play("expect 0.0L 1\nwait 3\ncheck coins > 0\ntap Nitro\nwait 0.2");
    EXPECT_FALSE(NitroButton::Instance->IsNitroActive());
    EXPECT_EQ(Locomotive::Instance->Speed(), 0);
}

TEST_F(Nitro, ComesBackOnceAfterAnyNumberOfPauses)
{
    NitroButton& nitro = *NitroButton::Instance;
    wallet.nitroFuel.SetValue(10);
    Play("wait 0.1\ntap Nitro\nwait 1");
    nitro.Pause();
    nitro.Pause();
    const float fuel = wallet.nitroFuel.Value();
    session.Wait(1);
    EXPECT_EQ(wallet.nitroFuel.Value(), fuel);

    nitro.Resume();
    EXPECT_TRUE(nitro.IsNitroActive());
    Play("wait 0.5\ntap Nitro");
    // The tap has switched nitro off, and a further Resume must not bring it back.
    nitro.Resume();
    EXPECT_FALSE(nitro.IsNitroActive());
}

} // namespace
} // namespace sawline::test
