/*
 * Links one ability to the container of equipped abilities. Container events are filtered by the
 * ability's own type and forwarded to OnAdd and OnRemove, while TryActivateAttribute looks the
 * ability up and draws its chance at the moment a derived class asks. Initialize has to come
 * first, since it supplies the container and the subscriptions.
 */
#include "progression/abilities/UniqueAttributeHandler.h"

#include "core/log/LogSystem.h"
#include "engine/math/Format.h"
#include "progression/attributes/AttributeHelpers.h"

#include <fmt/core.h>

namespace sawline {

void UniqueAttributeHandler::Initialize(UniqueAttributesContainer& container, AttributeTriggersAggregator&)
{
    attributesContainer = &container;
    container.OnUniqueAttributeAdded.Subscribe(*this, &UniqueAttributeHandler::OnAddAttribute);
    container.OnUniqueAttributeRemoved.Subscribe(*this, &UniqueAttributeHandler::OnRemoveAttribute);
}

const UniqueAttributeData* UniqueAttributeHandler::TryActivateAttribute(bool debug) const
{
    // Until Initialize has run, the ability counts as not equipped.
    if (!attributesContainer)
        return nullptr;
    const UniqueAttributeData* data = attributesContainer->TryGetAttribute(GetUniqueAbilityType());
    // The null test comes first, so an ability without an entry draws no random number. Each
    // further call draws again, so one event should lead to one call.
    if (!data || !Attributes::Helpers::IsChanceWorked(data->TriggerData.Probability))
        return nullptr;
    if (debug)
        LogActivation(*data);
    return data;
}

void UniqueAttributeHandler::LogActivation(const UniqueAttributeData& data) const
{
    const auto line = [&] {
        return fmt::format("{0} worked with chance {1}%", ToText(GetUniqueAbilityType()),
                           ToText(data.TriggerData.Probability * 100));
    };
    LogSystem::Log(line, LogColor::White, LogCategory::AttributeSystem);
}

void UniqueAttributeHandler::OnAddAttribute(UniqueImplementationType type)
{
    if (type == GetUniqueAbilityType())
        OnAdd();
}

void UniqueAttributeHandler::OnRemoveAttribute(UniqueImplementationType type)
{
    if (type == GetUniqueAbilityType())
        OnRemove();
}

} // namespace sawline
