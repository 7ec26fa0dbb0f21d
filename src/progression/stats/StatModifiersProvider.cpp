/*
 * Looks up a stat's modifier in a fixed array, first resetting all of them if the scene load count
 * has changed since the last request.
 */
#include "progression/stats/StatModifiersProvider.h"

#include "engine/math/Format.h"
#include "engine/scene/Scenes.h"

namespace sawline {

GlobalStatModifier& StatModifiersProvider::GetStatModifier(StatType statType)
{
    // The exchange stores the new count and returns the old. An empty optional equals no number,
    // so the very first request resets too.
    if (std::exchange(initializedSceneLoad, Scenes::LoadCount()) != Scenes::LoadCount())
        GenerateStatModifiersLibrary();

    const auto found = std::ranges::find(globalStatModifiers, statType, &GlobalStatModifier::StatType);
    if (found == globalStatModifiers.end())
        throw std::out_of_range("No modifier serves the stat " + ToText(statType));
    return *found;
}

bool StatModifiersProvider::HasStatModifier(StatType statType) const
{
    return std::ranges::count(globalStatModifiers, statType, &GlobalStatModifier::StatType) > 0;
}

void StatModifiersProvider::GenerateStatModifiersLibrary()
{
    // Reset in place, so references handed out earlier stay valid.
    for (GlobalStatModifier& modifier : globalStatModifiers)
        modifier.ResetToDefault();
}

} // namespace sawline
