/*
 * Cheats that need no more than a button: each supplies a label and an action, and names its
 * category to SimpleCheat when it is constructed. Labels are put together when asked for, so one
 * that depends on state follows the latest click. What a cheat acts on is either given to its
 * constructor or looked up at the click.
 */
#pragma once

#include "devtools/cheats/Cheat.h"
#include "progression/features/FeaturesUnlocker.h"
#include "train/loot/InWorldLootDropper.h"

namespace sawline {

class WinPanelController;

// Adds an amount to one of the wallet's counters, by that counter's own rules.
template<class Counter>
class AddCurrencyCheat : public SimpleCheat {
public:
    using Amount = decltype(std::declval<Counter>().Value());

    // The amount has the type that the counter's Value returns, so the sum in OnClick stays in the
    // counter's own type.
    AddCurrencyCheat(Counter& counter, Amount amount, std::string name)
        : SimpleCheat(CheatType::Currency), counter(counter), amount(amount), name(std::move(name))
    {
    }

    std::string Label() const override { return fmt::format("+{} {}", amount, name); }
    // A counter at 250 with an amount of 100 is set to 350.
    void OnClick() override { counter.SetValue(counter.Value() + amount); }

private:
    // Not owned: the counter must outlive the cheat.
    Counter& counter;
    Amount amount;
    std::string name;
};

// One object unlocks one feature, so a button for each feature takes an object for each.
class FeatureUnlockerCheat : public SimpleCheat {
public:
    explicit FeatureUnlockerCheat(UnLockableFeatureType featureType)
        : SimpleCheat(CheatType::FeatureUnlocker), featureType(featureType)
    {
    }

    std::string Label() const override;
    void OnClick() override { FeaturesUnlocker::UnLock(featureType); }

private:
    UnLockableFeatureType featureType;
};

class GreatDamageCheat : public SimpleCheat {
public:
    GreatDamageCheat() : SimpleCheat(CheatType::General) {}

    // Names what the next click will do, not the present state.
    std::string Label() const override { return isEnabled ? "Disable great damage" : "Enable great damage"; }
    void OnClick() override;

private:
    // Decides both the label and the direction of the next change. It must flip once for each
    // change made, or increases and decreases would no longer pair up.
    bool isEnabled = false;
};

// Does nothing in a level that is won already.
class WinCheat : public SimpleCheat {
public:
    explicit WinCheat(WinPanelController& winPanelController);

    std::string Label() const override { return "Win the level"; }
    void OnClick() override;

private:
    Ref<WinPanelController> winPanelController;
};

class GetFreeLootboxCheat : public SimpleCheat {
public:
    GetFreeLootboxCheat() : SimpleCheat(CheatType::Loot) {}

    std::string Label() const override { return "Get free lootboxes"; }
    void OnClick() override;
};

// Spills a box's loot from the locomotive.
class InWorldLootCheat : public SimpleCheat {
public:
    InWorldLootCheat() : SimpleCheat(CheatType::Loot) {}

    std::string Label() const override { return "Drop box loot"; }
    void OnClick() override;

private:
    // Kept as a member, so that one dropper serves all the clicks.
    InWorldLootDropper cachedLootDropper{"in_world_loot_cheat"};
};

} // namespace sawline
