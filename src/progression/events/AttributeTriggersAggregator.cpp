/*
 * Funnels events of different shapes into two outgoing ones, so that a listener needs only a
 * trigger type and, for hits, the accumulator. The constructor subscribes at once, and all
 * handlers hang on one subscriber object, whose reset ends them together. Handlers capture this
 * object's address, which is why it can't be copied.
 */
#include "progression/events/AttributeTriggersAggregator.h"

#include "progression/events/ResourceTileEventBus.h"
#include "progression/events/SellingStationEventBus.h"
#include "progression/events/WagonWeaponEventBus.h"

namespace sawline {

AttributeTriggersAggregator::AttributeTriggersAggregator(Event<>& onWagonBought, Event<>& onMovementStarted)
    : onWagonBought(onWagonBought), onMovementStarted(onMovementStarted)
{
    SubscribeEvents();
}

void AttributeTriggersAggregator::SubscribeEvents()
{
    // Emplacing destroys any earlier subscriber first, so a repeated call replaces the
    // subscriptions instead of raising each trigger twice.
    Subscriber& owner = subscriber.emplace();
    // The handler takes no parameters, so one lambda serves events with any payload; tile, price
    // or position is dropped here.
    const auto relay = [&](auto& event, TriggerType trigger) {
        event.Subscribe(owner, [this, trigger] { OnSimpleTriggerCalled.Raise(trigger); });
    };
    const auto relayHit = [&](Event<InstanceStatModifier&>& event, TriggerType trigger) {
        event.Subscribe(
            owner, [this, trigger](InstanceStatModifier& hit) { OnInstanceBasedTriggerCalled.Raise(trigger, hit); });
    };

    relay(onWagonBought, TriggerType::AddWagon);
    relay(onMovementStarted, TriggerType::StartMovement);

    ResourceTileEventBus& tiles = ResourceTileEventBus::Shared();
    relay(tiles.OnDamaged, TriggerType::DamageResource);
    relay(tiles.OnDestroyed, TriggerType::DestroyResource);

    SellingStationEventBus& station = SellingStationEventBus::Shared();
    relay(station.OnResourcesSold, TriggerType::SellResources);
    relay(station.OnWagonCargoEntered, TriggerType::EnterSellingStationArea);
    relay(station.OnWagonCargoCanceled, TriggerType::CancelSellingStationArea);
    relay(station.OnGoldDropped, TriggerType::SellingStationDropGold);

    WagonWeaponEventBus& weapons = WagonWeaponEventBus::Shared();
    relayHit(weapons.OnFirstTimeDamageCalculationStarted, TriggerType::FirstResourceDamageCalculation);
    relayHit(weapons.OnDamageCalculationStarted, TriggerType::ResourceDamageCalculation);
    // Subscribed by hand because this event also carries the target and a damage figure, which are
    // left out; only the accumulator is passed on.
    weapons.OnFirstWagonDamageCalculationStarted.Subscribe(
        owner, [this](IDamageable&, double, InstanceStatModifier& hit) {
            OnInstanceBasedTriggerCalled.Raise(TriggerType::FirstWagonDamageCalculation, hit);
        });
}

} // namespace sawline
