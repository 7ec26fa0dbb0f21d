/*
 * Tests the arithmetic of stat modifiers, their reset on a scene load, and the aggregator that
 * turns events from several buses into triggers. The modifiers come from a shared provider and the
 * buses are shared too, so the tests check that values do not carry over between loads and that an
 * aggregator goes quiet once it has unsubscribed.
 */
#include "progression/events/AttributeTriggersAggregator.h"
#include "progression/events/ResourceTileEventBus.h"
#include "progression/events/SellingStationEventBus.h"
#include "progression/events/WagonWeaponEventBus.h"
#include "progression/stats/InstanceStatModifier.h"
#include "progression/stats/StatModifiersProvider.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

namespace sawline {
namespace {

using enum GlobalStatModifier::OperationType;
constexpr ModificationType base = ModificationType::AddBaseValuePercent;
constexpr ModificationType multiplier = ModificationType::GlobalMultiplier;

TEST(StatModifier, CombinesItsFractions)
{
    struct Case {
        const char* name;
        std::vector<std::pair<ModificationType, float>> changes; // negative for a decrease
        float expected;
    };
    // Base shares add up and multipliers compound. With a base the result is base times
    // multiplier, 0.5 * 1.21 = 0.605; without one it is the multiplier minus 1, 1.1 * 1.1 - 1 =
    // 0.21. Decreasing a multiplier divides: 1.21 / 1.1 = 1.1. A base of 0.3 less 0.5 stops at 0,
    // so 0.3 more gives 0.3. In the last case float rounding may leave the base a hair off 0,
    // which must still count as no base.
    const Case cases[] = {
        {"untouched", {}, 0},
        {"multiplier alone", {{multiplier, 0.1f}, {multiplier, 0.1f}}, 0.21f},
        {"multiplier scales the base", {{multiplier, 0.21f}, {base, 0.5f}}, 0.605f},
        {"multiplier divides", {{multiplier, 0.1f}, {multiplier, 0.1f}, {multiplier, -0.1f}}, 0.1f},
        {"base stops at 0", {{base, 0.3f}, {base, -0.5f}, {base, 0.3f}}, 0.3f},
        {"total is not read", {{ModificationType::AddTotalValuePercent, 3}}, 0},
        {"residue does not hide the multiplier",
         {{multiplier, 0.1f}, {base, 0.1f}, {base, 0.2f}, {base, -0.1f}, {base, -0.2f}},
         0.1f},
    };
    for (const Case& each : cases) {
        GlobalStatModifier modifier(StatType::Damage);
        // The sign only selects the operation; the modifier receives the magnitude.
        for (const auto& [type, value] : each.changes)
            modifier.ChangeModification(std::abs(value), type, value > 0 ? Increase : Decrease);
        EXPECT_NEAR(modifier.GetBaseValueModifier(), each.expected, 1e-5) << each.name;
    }
}

TEST(StatModifier, ResetsOncePerLoadAlsoOfTheSameScene)
{
    Scenes::Register({{"Level", [](SceneObject&) {}}});
    // A lambda rather than a stored reference, so each use asks the provider again and a load in
    // between is noticed.
    const auto income = []() -> auto& { return StatModifiersProvider::Shared().GetStatModifier(StatType::Income); };
    // Listeners ask the provider again while it resets.
    income().OnValueChanged.SubscribeForever([&] { income(); });

    // Without a reset the second round would read 0.5, as both rounds add 0.25 to the same stat.
    for (int load = 0; load < 2; ++load) {
        Scenes::LoadNow(0);
        income().ChangeModification(0.25f, base, Increase);
        EXPECT_EQ(income().GetBaseValueModifier(), 0.25f);
    }
}

TEST(AttributeTriggers, FollowTheBusesUntilUnsubscribed)
{
    Event<> onWagonBought;
    Event<> onMovementStarted;
    AttributeTriggersAggregator aggregator(onWagonBought, onMovementStarted);
    std::vector<TriggerType> triggers;
    aggregator.OnSimpleTriggerCalled.SubscribeForever([&](TriggerType type) { triggers.push_back(type); });
    // The handler writes through the reference, so the final value of 1 shows that the caller's
    // own object was passed on, and passed once.
    aggregator.OnInstanceBasedTriggerCalled.SubscribeForever([&](TriggerType type, InstanceStatModifier& hit) {
        triggers.push_back(type);
        hit.AddedPercentOfBaseValue += 1;
    });

    InstanceStatModifier hit(StatType::Damage);
    const auto raiseAll = [&] {
        onWagonBought.Raise();
        ResourceTileEventBus::Shared().TriggerDestroyEvent({1, 2});
        SellingStationEventBus::Shared().TriggerWagonCargoCancelEvent();
        WagonWeaponEventBus::Shared().TriggerFirstTimeDamageCalculationEvent(hit);
    };
    raiseAll();
    // The second round must change nothing: the list keeps its four triggers, in the order they
    // were raised.
    aggregator.UnSubscribeEvents();
    raiseAll();

    using enum TriggerType;
    EXPECT_THAT(triggers, testing::ElementsAre(AddWagon, DestroyResource, CancelSellingStationArea,
                                               FirstResourceDamageCalculation));
    EXPECT_EQ(hit.AddedPercentOfBaseValue, 1);
}

} // namespace
} // namespace sawline
