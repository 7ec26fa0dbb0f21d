/*
 * Takes an attribute to the container that accepts it and moves the cargo capacity along with it.
 * The containers keep the contributor counts, and the handlers turn what happens in them, or the
 * triggers, into changes of stats. Adding, removing and counting share one lookup, so they reach
 * the same container as long as the configuration keeps its kind.
 */
#include "progression/attributes/system/AttributeSystem.h"

#include "progression/abilities/UniqueAttributeHandler.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/movement/TrainMovementController.h"
#include "train/upgrades/UpgradesController.h"

namespace sawline {

using enum GlobalStatModifier::OperationType;

void AttributeSystem::OnInitialize()
{
    // The aggregator comes first, because the dynamic handler and the ability handlers below are
    // given a reference to it.
    triggersAggregator.emplace(upgradesController->OnWagonBought, trainMovementController->OnMovementStarted);
    dynamicAttributesHandler.emplace(*this, *triggersAggregator, dynamicAttributesContainer,
                                     *dynamicAttributesVisualizer);
    for (const Ref<UniqueAttributeHandler>& handler : uniqueAttributeHandlers)
        handler->Initialize(uniqueAttributesContainer, *triggersAggregator);
}

void AttributeSystem::AddAttribute(const AttributeConfig& config)
{
    // The container goes first: if none takes the attribute, the lookup throws before the capacity
    // has changed.
    GetCompatibleAttributeContainer(config).AddAttribute(config);
    AttributesCapacityAdjuster::AdjustCapacity(config, Increase);
}

void AttributeSystem::RemoveAttribute(const AttributeConfig& config)
{
    // Without this check, removing an absent attribute would still lower the capacity, which has
    // no contributor count of its own here.
    if (GetAttributeContributorsAmount(config) == 0)
        return;
    AttributesCapacityAdjuster::AdjustCapacity(config, Decrease);
    GetCompatibleAttributeContainer(config).RemoveAttribute(config);
}

void AttributeSystem::AddAttributes(std::span<const AttributeConfig* const> configs)
{
    for (const AttributeConfig* config : configs)
        AddAttribute(*config);
}

void AttributeSystem::RemoveAttributes(std::span<const AttributeConfig* const> configs)
{
    for (const AttributeConfig* config : configs)
        RemoveAttribute(*config);
}

int AttributeSystem::GetAttributeContributorsAmount(const AttributeConfig& config) const
{
    return GetCompatibleAttributeContainer(config).GetAttributeContributorsAmount(config);
}

std::vector<std::string> AttributeSystem::GetActiveAttributesDescriptions() const
{
    std::vector<std::string> texts;
    for (const IAttributesContainer* container : attributesContainers)
        std::ranges::move(container->GetActiveAttributesDescriptions(), std::back_inserter(texts));
    return texts;
}

IAttributesContainer& AttributeSystem::GetCompatibleAttributeContainer(const AttributeConfig& config) const
{
    // The first match wins, in the order static, dynamic, unique.
    for (IAttributesContainer* container : attributesContainers)
        if (container->IsCompatibleAttribute(config))
            return *container;
    throw std::logic_error("No container takes the attribute " + config.name);
}

GlobalStatModifier& AttributeSystem::GetStatModifier(StatType statType)
{
    return StatModifiersProvider::Shared().GetStatModifier(statType);
}

GlobalStatModifier& AttributeSystem::GetStatModifier(const AttributeConfig& config)
{
    return GetStatModifier(config.StatModificationData.StatType);
}

} // namespace sawline
