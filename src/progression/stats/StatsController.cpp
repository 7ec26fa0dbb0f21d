/*
 * Keeps a running total per stat for equipped items and passes each change on to the shared
 * modifier of that stat. The totals serve the display, where GetTotalStatValue joins them with
 * static attributes and the global multiplier. OnInitialize must run before a stat is increased or
 * decreased, because it creates the entries that those methods look up.
 */
#include "progression/stats/StatsController.h"

#include "progression/attributes/AttributeHelpers.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "progression/stats/StatModifiersProvider.h"
#include "progression/stats/StatsConfig.h"

namespace sawline {

using enum GlobalStatModifier::OperationType;

namespace {

GlobalStatModifier& ModifierOf(StatType statType)
{
    return StatModifiersProvider::Shared().GetStatModifier(statType);
}

} // namespace

void StatsController::OnInitialize()
{
    // Stats without a configuration get no entry, which is why changing one throws while reading
    // one gives 0.
    for (const StatsConfig& config : Config<StatsConfigsContainer>().statsConfigs)
        itemsStats[config.statType] = 0;
    for (StatType statType : {StatType::Damage, StatType::Capacity, StatType::Income})
        ModifierOf(statType).OnValueChanged.Subscribe(*this, [this, statType] { OnStatChanged.Raise(statType); });
}

void StatsController::IncreaseStatValue(StatType statType, float stat)
{
    itemsStats.at(statType) += stat;
    ModifierOf(statType).ChangeModification(stat, ModificationType::AddBaseValuePercent, Increase);
}

void StatsController::DecreaseStatValue(StatType statType, float stat)
{
    float& total = itemsStats.at(statType);
    // GetTotalStatValue compares its sum with exactly 0, so a rounding residue left by the
    // subtraction would matter there.
    total = SnapToDefault(total - stat);
    ModifierOf(statType).ChangeModification(stat, ModificationType::AddBaseValuePercent, Decrease);
}

float StatsController::GetStatValueWithoutAttributes(StatType statType) const
{
    const float* total = itemsStats.Find(statType);
    // A stat without an entry counts as 0, and a negative total is shown as 0.
    return total ? std::max(*total, 0.0f) : 0;
}

float StatsController::GetTotalStatValue(StatType statType) const
{
    const auto& staticAttributes = AttributeSystem::Instance->GetAttributesContainer<StaticAttributesContainer>();
    const float sum = GetStatValueWithoutAttributes(statType) + staticAttributes.GetStatModificationValue(statType);
    if (!StatModifiersProvider::Shared().HasStatModifier(statType))
        return sum;

    const float multiplier = ModifierOf(statType).GetGlobalMultiplier();
    // A sum of 0.2 with a multiplier of 1.5 gives 0.3. With a sum of 0 the product would hide the
    // multiplier, so its own gain is returned: 1.5 - 1 = 0.5.
    return sum != 0 ? sum * multiplier : multiplier - 1;
}

OrderedMap<StatType, float> StatsController::GetAllStats() const
{
    OrderedMap<StatType, float> stats;
    for (StatType statType : Attributes::Helpers::GetEnumValues<StatType>())
        stats[statType] = GetTotalStatValue(statType);
    return stats;
}

} // namespace sawline
