/*
 * Tests the rules by which attributes switch bonuses and visual effects on and off: stacking, time
 * limits, end triggers, removal and level changes. Tests equip attributes, announce triggers
 * through Fire without playing out the cause, advance the session and read the stat bonus or the
 * active effects. Timing matters throughout, as waits are placed just before and after the moment
 * a bonus should end. A randomized test then mixes these operations and checks that stats and
 * effects return to neutral, and the last test covers configurations that validation must refuse.
 */
#include "AttributeLevel.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scenes.h"
#include "progression/attributes/AttributeHelpers.h"
#include "progression/attributes/system/DynamicAttributesVisualizer.h"
#include "progression/attributes/system/TrackMeter.h"
#include "progression/events/ResourceTileEventBus.h"
#include "progression/events/SellingStationEventBus.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/cargo/WagonCargo.h"
#include "train/upgrades/UpgradesController.h"
#include "train/wagons/WagonsController.h"

namespace sawline {
namespace {

class AttributeRules : public test::AttributeLevel {
protected:
    using AttributeLevel::AttributeLevel;

    // Only announces the event.
    void Fire(TriggerType trigger)
    {
        const SellingStationEventBus& station = SellingStationEventBus::Shared();
        using enum TriggerType;
        switch (trigger) {
        case DamageResource:
            return ResourceTileEventBus::Shared().TriggerDamageReceivedEvent(TileInField(), 1);
        case DestroyResource:
            return ResourceTileEventBus::Shared().TriggerDestroyEvent({0, 0});
        case SellResources:
            return station.TriggerSellResourcesEvent({}, 1);
        case AddWagon:
            return UpgradesController::Instance->OnWagonBought.Raise();
        case EnterSellingStationArea:
            return station.TriggerWagonCargoEnterEvent();
        case CancelSellingStationArea:
            return station.TriggerWagonCargoCancelEvent();
        case StartMovement:
            return TrainMovementController::Instance->SimulateMovementStart();
        // Other triggers are ignored, which lets the random test pick from the whole enum.
        default:
            return;
        }
    }

    static DynamicAttributesVisualizer& Visualizer() { return *AttributeSystem::Instance->dynamicAttributesVisualizer; }
    static bool HasAura() { return WagonsController::Instance->IsEffectActive(WagonsVfxType::SawAura); }

    // +50 % damage and an aura for 5 s after each broken tile.
    static AttributeConfig Timed(TimeStackMethod stacking)
    {
        // The catalog entry supplies the trigger and the aura. Value, stacking and duration are
        // replaced, so the expected numbers do not hang on the catalog's balance.
        AttributeConfig config = Certain("Frenzy1");
        config.StatModificationData.StackMethod = StatStackMethod::Add;
        config.StatModificationData.Value = 0.5f;
        config.TimeLimitationData = {TimeUnitsType::Seconds, stacking, 5};
        return config;
    }
};

TEST_F(AttributeRules, FiringAgainRestartsTheTimerOnlyWithReset)
{
    // Triggers fire at 0 and 3 seconds, with a duration of 5. At 6 seconds None has expired, while
    // Reset runs until 8; at 9 both are over. The bonus stays at 0.5 after the second trigger, so
    // firing again never adds another share.
    for (TimeStackMethod stacking : {TimeStackMethod::None, TimeStackMethod::Reset}) {
        const AttributeConfig config = Timed(stacking);
        Add(config);
        Fire(TriggerType::DestroyResource);
        session.Wait(3);
        Fire(TriggerType::DestroyResource);
        EXPECT_EQ(Bonus(StatType::Damage), 0.5f);
        session.Wait(3);
        EXPECT_EQ(Bonus(StatType::Damage), stacking == TimeStackMethod::Reset ? 0.5f : 0);
        session.Wait(3);
        EXPECT_EQ(Bonus(StatType::Damage), 0);
        // Taken off so that the next stacking method is tested alone.
        Remove(config);
    }
}

TEST_F(AttributeRules, ResetUndoesWhatTheActivationDidWhateverWasEquippedSince)
{
    const AttributeConfig first = Timed(TimeStackMethod::Reset);
    AttributeConfig second = first;
    // The second attribute differs only in its visual, so a reset that mixed up the two would
    // leave the wrong effect on.
    second.VisualizationTypes = {VisualizationType::HotSawMaterial};
    // A bonus that is there beforehand gives the end of the test a level to return to other than
    // plain zero.
    Add(Named("Damage3"));
    const float before = Bonus(StatType::Damage);

    Add(first);
    Fire(TriggerType::DestroyResource);
    Add(second);
    Fire(TriggerType::DestroyResource);
    // Both are removed while their timers still run. The effect has to stay until the time is up
    // and then be undone by what was activated, not by what is worn.
    Remove(first);
    Remove(second);
    EXPECT_TRUE(HasAura());

    session.Wait(5.1);
    EXPECT_NEAR(Bonus(StatType::Damage), before, 1e-6);
    EXPECT_FALSE(HasAura());
    EXPECT_FALSE(WagonsController::Instance->IsEffectActive(WagonsVfxType::HotSaw));
}

TEST_F(AttributeRules, CountdownWaitsForItsTriggerAndASharedEffectForTheLastBonus)
{
    // The timed bonus ends after 5 seconds. The other, started by the damage trigger, has no
    // countdown until a sale, so at 8 seconds it alone keeps the shared aura on.
    Add(Timed(TimeStackMethod::None));
    Add(Certain("Overtime1")); // until 2 s after a sale
    Fire(TriggerType::DestroyResource);
    Fire(TriggerType::DamageResource);
    session.Wait(8);
    EXPECT_TRUE(HasAura());

    // Firing the trigger of a bonus that is already active must not draw a random number, so the
    // generator's state has to stay the same.
    const uint64_t randomState = Random::State();
    Fire(TriggerType::DamageResource);
    EXPECT_EQ(Random::State(), randomState);

    Fire(TriggerType::SellResources);
    // The sale starts the 2 second countdown: at 1.9 the bonus is still whole, at 2.1 both the
    // bonus and the aura are gone.
    session.Wait(1.9);
    EXPECT_NEAR(Bonus(StatType::Damage), Named("Overtime1").StatModificationData.Value, 1e-6);
    session.Wait(0.2);
    EXPECT_EQ(Bonus(StatType::Damage), 0);
    EXPECT_FALSE(HasAura());
}

TEST_F(AttributeRules, UnlimitedBonusPilesUpAndShowsOnlyBriefly)
{
    AttributeConfig config = Timed(TimeStackMethod::None);
    config.IsTimeLimited = false;
    Add(config);
    for (int i = 0; i < 3; ++i) {
        // The aura must show 0.2 seconds after each trigger and be gone 0.3 seconds after the
        // last. The bonuses remain and add up: 3 * 0.5 = 1.5.
        Fire(TriggerType::DestroyResource);
        session.Wait(0.2);
        EXPECT_TRUE(HasAura());
    }
    session.Wait(0.1);
    EXPECT_FALSE(HasAura());
    EXPECT_EQ(Bonus(StatType::Damage), 1.5f);
}

// A designer's bonus that has no end: a quarter more damage for every tile broken, for the rest of the level.
class UnlimitedAttribute : public AttributeRules {
protected:
    // The extra catalog entry travels in the session options, so it has to be given to the base
    // constructor; by SetUp the session already exists.
    UnlimitedAttribute()
        : AttributeRules({.settings = {R"(AttributeCatalog.attributes.Avalanche1={
              "Description": "Every broken tile gives <color=green>+{0}%</color> damage until the level ends",
              "StatProcessingType": "Dynamic",
              "StatModificationData": {"StatType": "Damage", "Value": 0.25},
              "TriggerData": {"Type": "DestroyResource", "Probability": 1}})"}})
    {
    }
};

TEST_F(UnlimitedAttribute, GrowsWithEveryBrokenTileAndTheNextLevelStartsWithout)
{
    int broken = 0;
    // Counts broken tiles independently of the attribute. Several may break in one frame, so the
    // expectations use the actual count instead of 3.
    ResourceTileEventBus::Shared().OnDestroyed.SubscribeForever([&](Vec2Int) { ++broken; });
    Add(Named("Avalanche1"));
    TrainMovementController::Instance->ChangeAutoMovementState(true);
    ASSERT_TRUE(session.WaitUntil([&] { return broken >= 3; }, 60));

    const WagonWeapon& saw = Locomotive::Instance->FirstWeaponWagon();
    EXPECT_NEAR(Bonus(StatType::Damage), 0.25f * static_cast<float>(broken), 1e-5);
    // The shares add up rather than compound: three tiles give 1 + 0.75 = 1.75 times the level's
    // damage.
    EXPECT_NEAR(saw.Damage(), saw.CurrentLevelDamage() * (1 + 0.25 * broken), 1e-3);

    SceneLoader::Instance->LoadScene(2);
    ASSERT_TRUE(session.WaitUntil([] { return Scenes::ActiveIndex() == 2; }, 20));
    session.Wait(1);
    // Looked up again, since the saw above belongs to the level that was left.
    const WagonWeapon& nextSaw = Locomotive::Instance->FirstWeaponWagon();
    EXPECT_EQ(nextSaw.Damage(), nextSaw.CurrentLevelDamage());
    EXPECT_EQ(Bonus(StatType::Damage), 0);
}

// The station credits a sale right after announcing it, so a bonus without duration must still be on then.
TEST_F(AttributeRules, BonusForOneSaleHoldsForThatSaleAndNoLonger)
{
    Add(Certain("GoodDeal1"));
    Fire(TriggerType::SellResources);
    // Read right after the event with no frame in between, the moment at which the sale would be
    // credited. Two frames later the bonus must be gone.
    EXPECT_NEAR(Bonus(StatType::Income), Named("GoodDeal1").StatModificationData.Value, 1e-6);
    session.Frame();
    session.Frame();
    EXPECT_EQ(Bonus(StatType::Income), 0);
}

TEST_F(AttributeRules, FirstStrikeAddsToTheHitOnAnUntouchedTileOnly)
{
    Add(Named("FirstStrike1"));
    // The tile has to survive both hits, or the damage measured below would be cut off at its hit
    // points.
    ResourceTile& tile = TileInField();
    WagonWeapon& saw = Locomotive::Instance->FirstWeaponWagon();
    saw.SetDamage(&tile);
    saw.SetDamage(&tile);
    // The extra is a share of the level's own damage and is paid once, so two hits sum to twice
    // the normal damage plus one extra.
    const double extra = saw.CurrentLevelDamage() * Named("FirstStrike1").StatModificationData.Value;
    EXPECT_DOUBLE_EQ(tile.MaxHp() - tile.Hp(), 2 * saw.Damage() + extra);
}

TEST_F(AttributeRules, RemovingAnAbsentImpactAttributeLeavesTheCapacity)
{
    Add(Named("Crit1"));
    // This attribute was never added. The capacity of 0.1 came with the other one, and removing
    // something absent must not take it away.
    Remove(Named("Detonate1"));
    EXPECT_NEAR(Bonus(StatType::Capacity), 0.1f, 1e-6);
}

TEST_F(AttributeRules, ShareOfTheLoopFollowsTheLastFullLap)
{
    const TrackMeter& meter = *TrackMeter::Instance;
    const float startLength = static_cast<float>(Grid().GetUniqueEntrieCount<TrackNode>());
    // Imitates a drive: announces that many node switches on the cargo wagon and then the arrival
    // at the station. The train itself does not move.
    const auto driveToStation = [&](int nodes) {
        const WagonCargo& cargo = Locomotive::Instance->CargoWagon();
        for (int i = 0; i < nodes; ++i)
            cargo.OnActiveNodeSwitch.Raise(*cargo.ActiveNode());
        Fire(TriggerType::EnterSellingStationArea);
    };
    // The first arrival ends a partial lap of 3 nodes, so the length stays at the track's node
    // count. The following 46 nodes run from station to station and become the new length.
    driveToStation(3);
    EXPECT_EQ(meter.GetCircleLength(), startLength);
    driveToStation(46);

    const AttributeConfig& hotSaws = Named("HotSaws1");
    // The time limit is a share of the lap: 46 nodes times that share, divided by the speed, gives
    // seconds. The checks sit 0.05 seconds before and after that moment.
    const float duration = 46 * hotSaws.TimeLimitationData.Value / TrainMovementController::Instance->MaxSpeed();
    Add(hotSaws);
    Fire(TriggerType::CancelSellingStationArea);
    session.Wait(duration - 0.05);
    EXPECT_GT(Bonus(StatType::Damage), 0);
    session.Wait(0.1);
    EXPECT_EQ(Bonus(StatType::Damage), 0);
}

TEST_F(AttributeRules, RandomPlayLeavesNothingBehind)
{
    std::vector<const AttributeConfig*> authored;
    for (const auto& [name, config] : Config<AttributeCatalog>().attributes)
        authored.push_back(&config);
    const std::vector<TriggerType> triggers = Attributes::Helpers::GetEnumValues<TriggerType>();

    for (int seed = 1; seed <= 8; ++seed) {
        // Seeding by the loop variable makes the choices repeatable, and the trace below names the
        // seed that failed.
        RandomGenerator random(seed);
        // Returns an iterator, which erase needs later. The list must not be empty, hence the
        // check on worn before a removal.
        const auto pick = [&](const auto& list) { return list.begin() + random.Range(0, int(list.size())); };
        std::vector<const AttributeConfig*> worn;
        for (int step = 0; step < 3000; ++step) {
            const int roll = random.Range(0, 100);
            // Out of 100 rolls about 12 equip, 8 remove, 2 let time pass and 78 announce a node
            // and a trigger. With 35 attributes worn, a roll below 12 falls through to the next
            // branch and removes one instead.
            if (roll < 12 && worn.size() < 35) {
                Add(*worn.emplace_back(*pick(authored)));
            } else if (roll < 20 && !worn.empty()) {
                // The same attribute can be worn more than once, so erasing by position drops a
                // single copy, matching the single removal above it.
                const auto leaving = pick(worn);
                Remove(**leaving);
                worn.erase(leaving);
            } else if (roll < 22) {
                session.Wait(0.3);
            } else {
                Locomotive::Instance->CargoWagon().OnActiveNodeSwitch.Raise(*Locomotive::Instance->ActiveNode());
                Fire(*pick(triggers));
            }
        }
        // Bonuses may outlive their attribute while they wait for an end trigger. Firing each
        // trigger once starts the remaining countdowns, and 20 seconds let them run out.
        AttributeSystem::Instance->RemoveAttributes(worn);
        for (TriggerType trigger : triggers)
            Fire(trigger);
        session.Wait(20);

        SCOPED_TRACE(seed);
        for (const GlobalStatModifier& modifier : StatModifiersProvider::Shared().GetGlobalStatModifiers()) {
            // Neutral is 0 for the added value and 1 for the multiplier. The tolerance allows for
            // rounding after thousands of additions and removals.
            EXPECT_NEAR(modifier.GetBaseValueModifier(), 0, 1e-4) << ToText(modifier.StatType);
            EXPECT_NEAR(modifier.GetGlobalMultiplier(), 1, 1e-4) << ToText(modifier.StatType);
        }
        for (VisualizationType type : Attributes::Helpers::GetEnumValues<VisualizationType>())
            EXPECT_FALSE(Visualizer().IsShown(type)) << ToText(type);
        for (auto effect : {WagonsVfxType::SawAura, WagonsVfxType::HotSaw, WagonsVfxType::SawAuraBlinkOnDestruction})
            EXPECT_FALSE(WagonsController::Instance->IsEffectActive(effect));
    }
}

TEST(AttributeConfig, RefusesWhatCouldNotWork)
{
    const auto& catalog = Config<AttributeCatalog>().attributes;
    // Each case names a valid catalog entry and a function that breaks one thing in it: a
    // placeholder in the text, the trigger type or the visuals.
    const std::vector<std::tuple<const char*, void (*)(AttributeConfig&)>> cases{
        {"Damage1", [](AttributeConfig& config) { config.Description = "{3}"; }},
        {"Crit1", [](AttributeConfig& config) { config.TriggerData.Type = TriggerType::SellResources; }},
        {"Crit1", [](AttributeConfig& config) { config.VisualizationTypes = {VisualizationType::SawAura}; }},
    };
    for (const auto& [name, spoil] : cases) {
        // A copy, so the catalog entry stays intact for the cases and checks that follow.
        AttributeConfig config = catalog.at(name);
        spoil(config);
        EXPECT_THROW(config.Validate(), BrokenRule) << name;
    }
    EXPECT_EQ(catalog.at("Crit1").TriggerData.restrictedTypesString, "5,2,9");
    EXPECT_EQ(catalog.at("Detonate1").TriggerData.Type, TriggerType::ForcedByScript);
}

} // namespace
} // namespace sawline
