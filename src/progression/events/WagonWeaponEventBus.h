#pragma once

#include "core/helpers/SharedAsset.h"
#include "engine/scene/Event.h"

namespace sawline {

class IDamageable;
class InstanceStatModifier;

// The stages of a saw's hit, in the order in which they are raised. Listeners to the calculations add to the hit.
class WagonWeaponEventBus : public SharedAsset<WagonWeaponEventBus> {
public:
    // Only when the target is still undamaged.
    Event<InstanceStatModifier&> OnFirstTimeDamageCalculationStarted;
    Event<InstanceStatModifier&> OnDamageCalculationStarted;
    // Only for the first weapon wagon: with its level damage before the hit, and with the hit's total after it.
    Event<IDamageable&, double, InstanceStatModifier&> OnFirstWagonDamageCalculationStarted;
    Event<IDamageable&, double> OnFirsWagonDamaged;

    void TriggerFirstTimeDamageCalculationEvent(InstanceStatModifier& modifier) const
    {
        OnFirstTimeDamageCalculationStarted.Raise(modifier);
    }
    void TriggerDamageCalculationEvent(InstanceStatModifier& modifier) const
    {
        OnDamageCalculationStarted.Raise(modifier);
    }
    void TriggerFirstWagonDamageCalculationEvent(IDamageable& target, double baseDamage,
                                                 InstanceStatModifier& modifier) const
    {
        OnFirstWagonDamageCalculationStarted.Raise(target, baseDamage, modifier);
    }
    void TriggerFirstWagonDamaged(IDamageable& target, double damage) const
    {
        OnFirsWagonDamaged.Raise(target, damage);
    }
};

} // namespace sawline
