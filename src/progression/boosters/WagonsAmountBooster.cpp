/*
 * Adds a batch of rewarded wagons one after another once the booster is paid for, and keeps the
 * button's picture in step with the train's lowest wagon level.
 */
#include "progression/boosters/WagonsAmountBooster.h"

#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "train/wagons/WagonsController.h"
#include "ui/boosters/BoosterButton.h"
#include "ui/upgrades/WagonIcons.h"

namespace sawline {

namespace {

constexpr int wagonLevelThreshold = 4;
constexpr int rewardedWagonsAmount = 5;
constexpr float wagonSpawnDelay = 0.1f;

} // namespace

WagonsAmountBooster::WagonsAmountBooster(WagonsController& wagonsController)
    : BoosterExtended(Effect::OneShot), wagonsController(wagonsController)
{
}

bool WagonsAmountBooster::IsDisplayable() const
{
    // The whole batch must fit, so with 4 free slots there is no offer.
    return wagonsController->HighestWagonLevel() >= wagonLevelThreshold &&
           wagonsController->RewardedWagonSlotsAvailable() >= rewardedWagonsAmount;
}

void WagonsAmountBooster::OnFirstFrame()
{
    BoosterExtended::OnFirstFrame();
    // The event reports later increases, so the first picture has to be set by hand.
    UpdateWagonPreview(wagonsController->LowestWagonLevel());
    wagonsController->OnLowestWagonLevelIncreased.Subscribe(*this, &WagonsAmountBooster::UpdateWagonPreview);
}

std::string WagonsAmountBooster::AnalyticsEvent() const
{
    return AnalyticsEventsLibrary::rewardedBoostWagonsAmount;
}

std::string WagonsAmountBooster::RewardText() const
{
    return fmt::format("<b>+</b>{0}", rewardedWagonsAmount);
}

Routine WagonsAmountBooster::AddWagons() const
{
    for (int i = 0; i < rewardedWagonsAmount; ++i) {
        // The wait comes before each wagon, so the first appears after 0.1 seconds and the fifth
        // after about 0.5.
        co_await Seconds(wagonSpawnDelay);
        wagonsController->AddWagon(true);
    }
}

void WagonsAmountBooster::UpdateWagonPreview(int wagonLevel) const
{
    boosterButton->button->icon->sprite = PreviewOutlineImage(wagonLevel);
}

} // namespace sawline
