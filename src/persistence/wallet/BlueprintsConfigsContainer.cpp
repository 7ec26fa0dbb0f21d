/*
 * Answers lookups by scanning the configured categories in order, so the first entry wins if a
 * type is listed twice. The random pick and the fallback need at least one category, which
 * Validate demands.
 */
#include "persistence/wallet/BlueprintsConfigsContainer.h"

#include "core/helpers/RandomPicks.h"
#include "engine/platform/Log.h"

#include <fmt/core.h>

namespace sawline {

const BlueprintConfig* BlueprintsConfigsContainer::GetBlueprintConfig(ItemType type) const
{
    const auto found = std::ranges::find(blueprintsConfigs, type, &BlueprintConfig::Type);
    if (found != blueprintsConfigs.end())
        return &*found;
    if (isDebugable)
        Log::Message(fmt::format("BlueprintConfig With Type {0} doesn`t exist!", ToText(type)));
    // A found config is returned as a pointer into the vector, so it must not outlive a change to
    // the list.
    return nullptr;
}

ItemType BlueprintsConfigsContainer::GetRandomCategoryType() const
{
    return GetRandomValue(blueprintsConfigs).Type;
}

ItemType BlueprintsConfigsContainer::GetCategoryType(ItemType type) const
{
    const bool isConfigured = std::ranges::count(blueprintsConfigs, type, &BlueprintConfig::Type) > 0;
    return isConfigured ? type : blueprintsConfigs.front().Type;
}

} // namespace sawline
