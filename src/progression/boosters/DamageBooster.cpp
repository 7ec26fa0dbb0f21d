/*
 * Raises the global damage stat and switches on the wagon effects a moment after payment, then
 * takes both back when the boost ends. One method does both directions, so that what was added is
 * also what is removed.
 */
#include "progression/boosters/DamageBooster.h"

#include "core/audio/AudioService.h"
#include "core/helpers/Delays.h"
#include "progression/stats/StatModifiersProvider.h"
#include "targeting/analytics/AnalyticsEventsLibrary.h"
#include "train/wagons/WagonsController.h"

namespace sawline {

namespace {

constexpr int damageMultiplier = 3;
constexpr int wagonLevelThreshold = 5;
constexpr float activationDelay = 0.25f;

} // namespace

DamageBooster::DamageBooster(WagonsController& wagonsController)
    : BoosterExtended(Effect::Continuous), wagonsController(wagonsController)
{
}

bool DamageBooster::IsDisplayable() const
{
    // One wagon of level 5 is enough, whatever the others are.
    return wagonsController->HighestWagonLevel() >= wagonLevelThreshold;
}

std::string DamageBooster::AnalyticsEvent() const
{
    return AnalyticsEventsLibrary::rewardedBoostDamage;
}

std::string DamageBooster::RewardText() const
{
    return fmt::format("x{0}", damageMultiplier);
}

void DamageBooster::ActivateBooster()
{
    activation.Restart(*this, AfterDelay(activationDelay, [this] { SetBoost(true); }));
}

void DamageBooster::DeactivateBooster()
{
    // If the boost ends within the first quarter of a second, nothing has been added yet. Taking
    // it away would then lower the damage below normal, so the pending start is just cancelled.
    activation.IsRunning() ? activation.Stop() : SetBoost(false);
}

void DamageBooster::SetBoost(bool isOn) const
{
    using enum GlobalStatModifier::OperationType;
    AudioService::Instance->PlaySfx(isOn ? SfxTypeID::EnableDamageBooster : SfxTypeID::DisableDamageBooster);
    // The base value itself already counts once, so 3 - 1 = 2 is added: a base of 10 gains 20 and
    // becomes 30.
    StatModifiersProvider::Shared()
        .GetStatModifier(StatType::Damage)
        .ChangeModification(damageMultiplier - 1, ModificationType::AddBaseValuePercent, isOn ? Increase : Decrease);
    for (const WagonsVfxType effect : {WagonsVfxType::SawAura, WagonsVfxType::Lightning, WagonsVfxType::BigSaw})
        wagonsController->ChangeWagonsEffectState(effect, isOn);
}

} // namespace sawline
