/*
 * Switches the cargo wagon to unlimited capacity when the booster is paid for, and back when its
 * active state ends, with a sound each time.
 */
#include "progression/boosters/CapacityBooster.h"

#include "core/audio/AudioService.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "train/cargo/WagonCargo.h"

namespace sawline {

namespace {

constexpr int capacityThresold = 700;

} // namespace

CapacityBooster::CapacityBooster(WagonCargo& wagonCargo) : BoosterExtended(Effect::Continuous), wagonCargo(wagonCargo)
{
}

bool CapacityBooster::IsDisplayable() const
{
    // Asks for the pile's present capacity on each call, so an upgrade to exactly 700 is enough to
    // unlock the offer.
    return wagonCargo->PileCapacity() >= capacityThresold;
}

std::string CapacityBooster::AnalyticsEvent() const
{
    return AnalyticsEventsLibrary::rewardedBoostCapacity;
}

void CapacityBooster::ActivateBooster()
{
    AudioService::Instance->PlaySfx(SfxTypeID::EnableCapacityBooster);
    wagonCargo->EnableInfiniteCapacity();
}

void CapacityBooster::DeactivateBooster()
{
    AudioService::Instance->PlaySfx(SfxTypeID::DisableCapacityBooster);
    wagonCargo->DisableInfiniteCapacity();
}

} // namespace sawline
