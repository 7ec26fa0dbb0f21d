/*
 * Finds a stat's configuration by a linear search of the loaded list, and computes an item's bonus
 * from it. Validate rejects a list that names a stat twice, and ReadJson turns a stat's name in
 * other data files into a pointer to its entry.
 */
#include "progression/stats/StatsConfig.h"

namespace sawline {

float StatsConfig::GetStat(ItemRarity rarity, int level) const
{
    const StatSetup& setup = statSetups.at(static_cast<size_t>(rarity));
    // Level 1 gives the start amount alone. With 5 to start and 2 per upgrade, level 3 gives 5 + 2
    // * 2 = 9.
    return setup.startStatAmount + setup.statUpgradeAmount * static_cast<float>(level - 1);
}

bool StatsConfigsContainer::HasConfig(StatType statType) const
{
    return std::ranges::count(statsConfigs, statType, &StatsConfig::statType) > 0;
}

const StatsConfig& StatsConfigsContainer::GetConfig(StatType statType) const
{
    const auto found = std::ranges::find(statsConfigs, statType, &StatsConfig::statType);
    if (found == statsConfigs.end())
        throw std::out_of_range("No configuration describes the stat " + ToText(statType));
    return *found;
}

void StatsConfigsContainer::Validate() const
{
    // GetConfig returns the first match, so a second entry for the same stat has another address
    // and fails the check.
    for (const StatsConfig& config : statsConfigs)
        Require(&GetConfig(config.statType) == &config, "statsConfigs", ToText(config.statType) + " is listed twice");
}

void ReadJson(const JsonReader& reader, const StatsConfig*& result)
{
    const auto statType = reader.Read<StatType>();
    const auto& container = Config<StatsConfigsContainer>();
    if (!container.HasConfig(statType))
        reader.Fail("items cannot have this stat");
    // The pointer leads into the container's vector, so it holds only while that vector stays in
    // place.
    result = &container.GetConfig(statType);
}

} // namespace sawline
