#pragma once

#include "core/helpers/SharedAsset.h"
#include "progression/stats/GlobalStatModifier.h"

#include <optional>
#include <span>

namespace sawline {

// Hands out the one modifier of each stat. They last as long as the process, and the first request in a newly loaded
// scene resets them all.
class StatModifiersProvider : public SharedAsset<StatModifiersProvider> {
public:
    // Throws for a stat that has no modifier.
    GlobalStatModifier& GetStatModifier(StatType statType);
    bool HasStatModifier(StatType statType) const;
    std::span<const GlobalStatModifier> GetGlobalStatModifiers() const { return globalStatModifiers; }

    // Resets every modifier.
    void GenerateStatModifiersLibrary();

private:
    std::array<GlobalStatModifier, 5> globalStatModifiers{
        GlobalStatModifier(StatType::Damage), GlobalStatModifier(StatType::Income),
        GlobalStatModifier(StatType::Capacity), GlobalStatModifier(StatType::Speed),
        GlobalStatModifier(StatType::HealthBasedDamage)};
    std::optional<int> initializedSceneLoad;
};

} // namespace sawline
