/*
 * Applies a static bonus to its stat when the container reports it added, and takes it back when
 * reported removed.
 */
#include "progression/attributes/system/StaticAttributesHandler.h"

#include "core/log/LogSystem.h"
#include "engine/math/Format.h"
#include "progression/attributes/containers/StaticAttributesContainer.h"
#include "progression/attributes/system/AttributeSystem.h"

#include <fmt/core.h>

namespace sawline {

using enum GlobalStatModifier::OperationType;

namespace {

// The decrease reads the value from the configuration again instead of remembering what was added,
// so the configuration must not change while its bonus is applied.
void Apply(const AttributeConfig& config, GlobalStatModifier::OperationType operation)
{
    const StatModificationData& stat = config.StatModificationData;
    AttributeSystem::GetStatModifier(config).ChangeModification(stat, operation);

    const bool isIncrease = operation == Increase;
    LogSystem::Log(fmt::format("Static {0} {1} {2}", isIncrease ? "Increase" : "Decrease", ToText(stat.Value),
                               ToText(stat.StatType)),
                   isIncrease ? LogColor::Green : LogColor::Red, LogCategory::AttributeSystem);
}

} // namespace

StaticAttributesHandler::StaticAttributesHandler(StaticAttributesContainer& container)
{
    // Subscribing in the constructor means that additions made before this handler exists would
    // not reach the stats.
    container.OnAttributeAdded.Subscribe(*this, [](const AttributeConfig& config) { Apply(config, Increase); });
    container.OnAttributeRemoved.Subscribe(*this, [](const AttributeConfig& config) { Apply(config, Decrease); });
}

} // namespace sawline
