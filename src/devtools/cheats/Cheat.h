#pragma once

#include "engine/assets/Describe.h"
#include "engine/canvas/RectTransform.h"

namespace sawline {

// The tabs of the simple cheats.
enum class CheatType { Currency, General, Loot, FeatureUnlocker };
BOOST_DESCRIBE_ENUM(CheatType, Currency, General, Loot, FeatureUnlocker)

// A cheat that is one button. The label is asked for again after each click.
class SimpleCheat : public Tracked {
public:
    explicit SimpleCheat(sawline::CheatType cheatType) : CheatType(cheatType) {}
    virtual ~SimpleCheat() = default;

    virtual std::string Label() const = 0;
    virtual void OnClick() = 0;

    const sawline::CheatType CheatType;
};

// A cheat with a tab and a view of its own. The view is destroyed when the tab is left.
class IntegratedCheat : public Tracked {
public:
    explicit IntegratedCheat(std::string tabLabel) : TabLabel(std::move(tabLabel)) {}
    virtual ~IntegratedCheat() = default;

    // Adds its rows to a column.
    virtual void SpawnView(Parent column) = 0;

    const std::string TabLabel;
};

} // namespace sawline
