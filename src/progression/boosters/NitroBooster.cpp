/*
 * Grants a fixed amount of nitro fuel once, on payment, and is offered as soon as the nitro
 * feature is unlocked. Nothing has to be undone afterwards.
 */
#include "progression/boosters/NitroBooster.h"

#include "core/audio/AudioService.h"
#include "engine/math/Format.h"
#include "persistence/wallet/Inventory.h"
#include "progression/features/FeaturesUnlocker.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "train/nitro/NitroConfig.h"

namespace sawline {

bool NitroBooster::IsDisplayable() const
{
    return FeaturesUnlocker::IsUnlocked(UnLockableFeatureType::Nitro);
}

std::string NitroBooster::AnalyticsEvent() const
{
    return AnalyticsEventsLibrary::rewardedBoostNitro;
}

std::string NitroBooster::RewardText() const
{
    // Reads the same setting as the grant below, so the label matches what the player gets.
    return ToText(Config<NitroConfig>().FuelAmountFromBoosterPlacement) + "L";
}

void NitroBooster::ActivateBooster()
{
    Inventory::Shared().nitroFuel.Add(Config<NitroConfig>().FuelAmountFromBoosterPlacement, AnalyticsEvent());
    AudioService::Instance->PlaySfx(SfxTypeID::NitroRefill);
}

} // namespace sawline
