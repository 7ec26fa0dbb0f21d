#pragma once

#include "engine/math/OrderedMap.h"
#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"
#include "progression/stats/StatType.h"

namespace sawline {

// Adds the stats of equipped items to the global modifiers, and knows the totals that the interface shows.
class StatsController : public SceneSingleton<StatsController>,
                        public IOrderable,
                        public ILongtermInitializationReceiver {
public:
    void OnInitialize() override;

    // These throw for a stat that items cannot have.
    void IncreaseStatValue(StatType statType, float stat);
    void DecreaseStatValue(StatType statType, float stat);

    float GetStatValueWithoutAttributes(StatType statType) const;
    // What items, static attributes and multipliers give. Passing bonuses, such as boosters, do not show.
    float GetTotalStatValue(StatType statType) const;
    OrderedMap<StatType, float> GetAllStats() const;

    // For damage, capacity and income.
    Event<StatType> OnStatChanged;

private:
    OrderedMap<StatType, float> itemsStats;
};

} // namespace sawline
