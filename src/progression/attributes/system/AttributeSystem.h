/*
 * Owns the three attribute containers and the parts that act on them. A static bonus works as soon
 * as it is added, since its handler listens to its container from construction on. Triggered
 * bonuses and abilities need OnInitialize first, which builds the trigger aggregator and connects
 * the handlers to it. The members are declared in the order in which they depend on each other, so
 * that order matters for construction and destruction alike.
 */
#pragma once

#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"
#include "progression/attributes/containers/DynamicAttributesContainer.h"
#include "progression/attributes/containers/StaticAttributesContainer.h"
#include "progression/attributes/containers/UniqueAttributesContainer.h"
#include "progression/attributes/system/DynamicAttributesHandler.h"
#include "progression/attributes/system/StaticAttributesHandler.h"
#include "progression/events/AttributeTriggersAggregator.h"

namespace sawline {

class TrainMovementController;
class UniqueAttributeHandler;
class UpgradesController;

// Where the attributes of equipped items come and go. Nothing of it is saved: each level equips the items anew.
class AttributeSystem : public SceneSingleton<AttributeSystem>,
                        public IOrderable,
                        public ILongtermInitializationReceiver {
public:
    // These references have to be set before OnInitialize, which dereferences them.
    Ref<DynamicAttributesVisualizer> dynamicAttributesVisualizer;
    Ref<TrainMovementController> trainMovementController;
    Ref<UpgradesController> upgradesController;
    std::vector<Ref<UniqueAttributeHandler>> uniqueAttributeHandlers;

    // From here on, triggers fire.
    void OnInitialize() override;

    // One contributor at a time. Removing what is not there changes nothing.
    void AddAttribute(const AttributeConfig& config);
    void RemoveAttribute(const AttributeConfig& config);
    void AddAttributes(std::span<const AttributeConfig* const> configs);
    void RemoveAttributes(std::span<const AttributeConfig* const> configs);

    int GetAttributeContributorsAmount(const AttributeConfig& config) const;
    // The triggered bonuses, then the abilities.
    std::vector<std::string> GetActiveAttributesDescriptions() const;

    // Const, yet the container it returns can be changed, because the array holds pointers to
    // non-const containers.
    IAttributesContainer& GetCompatibleAttributeContainer(const AttributeConfig& config) const;
    template<class T>
    T& GetAttributesContainer()
    {
        // Picks the container by its exact type; any type but these three does not compile.
        return std::get<T&>(std::tie(staticAttributesContainer, dynamicAttributesContainer, uniqueAttributesContainer));
    }

    static GlobalStatModifier& GetStatModifier(StatType statType);
    static GlobalStatModifier& GetStatModifier(const AttributeConfig& config);

private:
    StaticAttributesContainer staticAttributesContainer;
    DynamicAttributesContainer dynamicAttributesContainer;
    UniqueAttributesContainer uniqueAttributesContainer;
    // Points into this very object, so a copy would still refer to the containers of the original.
    // Its order is also the order of the lookup and of the descriptions.
    const std::array<IAttributesContainer*, 3> attributesContainers{
        &staticAttributesContainer, &dynamicAttributesContainer, &uniqueAttributesContainer};

    StaticAttributesHandler staticAttributesHandler{staticAttributesContainer};
    // Empty until OnInitialize. Declared before the handler that subscribes to it, so it is
    // destroyed after that handler.
    std::optional<AttributeTriggersAggregator> triggersAggregator;
    std::optional<DynamicAttributesHandler> dynamicAttributesHandler;
};

} // namespace sawline
