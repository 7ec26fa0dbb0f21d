#pragma once

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Text.h"
#include "progression/stats/StatType.h"

#include <map>

namespace sawline {

// The stats panel: the total of each stat, with numbers that run to a new value.
class StatsInfoView : public Component {
public:
    Ref<Button> statsButton; // the whole panel

    void AddStatField(StatType statType, Text& text) { fields[statType].text = text; }

    // A stat without a field is ignored.
    void UpdateStatsView(StatType statType);

private:
    static constexpr float runningNumbersAnimationLength = 0.65f;

    struct StatField {
        Ref<Text> text;
        float shownValue = 0;
        RoutineSlot runningNumbers;
    };

    void OnFirstFrame() override;

    void SetStatValue(StatType statType, float value);
    Routine PlayStatRunningNumbersAnimation(StatType statType, float start, float target);

    std::map<StatType, StatField> fields;
};

// Damage, income and capacity side by side on a dark pill, for a place of at least 840 by 96.
StatsInfoView& AddStatsPanel(Parent parent, const Place& place);

} // namespace sawline
