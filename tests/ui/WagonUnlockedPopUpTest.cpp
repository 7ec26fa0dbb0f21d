/*
 * Merges wagons in a running level and checks that the unlock pop-up pauses the game for a new
 * wagon level and stays away when that level is reached again.
 */
#include "ui/popups/WagonUnlockedPopUp.h"
#include "support/FirstLevel.h"
#include "train/wagons/WagonsController.h"

namespace sawline::test {
namespace {

using WagonUnlocked = FirstLevel;

TEST_F(WagonUnlocked, PausesTheGameForTheFirstWagonOfALevelOnly)
{
    WagonsController& wagons = *WagonsController::Instance;
    std::vector<int> closedLevels;
    WagonUnlockedPopUp::Instance->OnWagonPopupClosed.SubscribeForever(
        [&](int level) { closedLevels.push_back(level); });
    // Three more wagons make two pairs of level 1; both merges yield level 2, yet one closing is
    // recorded.
    for (int i = 0; i < 3; ++i)
        wagons.AddWagon(false);
    session.Wait(1);

    ASSERT_TRUE(wagons.TryMergeWagonsPair());
    Play("expect \"Level 2\" 3\nwait 0.5\ncheck paused == true");
    Play("tap Continue\nwait 0.5");
    ASSERT_TRUE(wagons.TryMergeWagonsPair());
    Play("wait 3\ncheck paused == false");
    EXPECT_EQ(closedLevels, std::vector{2});
}

} // namespace
} // namespace sawline::test
