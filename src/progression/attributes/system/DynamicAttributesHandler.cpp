/*
 * Turns triggers into bonuses and takes the timed ones back. A simple trigger first starts the
 * countdowns that waited for it, then rolls the chance of each global bonus listening to it. A
 * bonus that works raises its stat, shows its effects and, if time-limited, stores a reset action
 * in its entry, which the end of the countdown runs. An instance-based trigger changes just the
 * hit it is given, so it needs no reset. The entries are shared with the container, and their
 * reset action doubles as the sign that a bonus is on.
 */
#include "progression/attributes/system/DynamicAttributesHandler.h"

#include "core/helpers/Delays.h"
#include "core/log/LogSystem.h"
#include "progression/attributes/AttributeHelpers.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "progression/attributes/system/DynamicAttributesVisualizer.h"
#include "progression/attributes/system/TrackMeter.h"
#include "progression/stats/InstanceStatModifier.h"

#include <fmt/core.h>

namespace sawline {

using Attributes::Helpers::IsChanceWorked;
using enum GlobalStatModifier::OperationType;

namespace {

std::string Describe(const StatModificationData& stat)
{
    return fmt::format("Dynamic {0} {1} {2} {3}", ToText(stat.StatType), ToText(stat.ProcessingScopeType),
                       ToText(stat.modificationType), ToText(stat.Value));
}

void LogFiring(const DynamicAttributeData& data)
{
    const auto line = [&] {
        // The chance is stored as a fraction, so 0.25 is logged as 25%.
        return fmt::format("{0} worked on {1} with chance {2}%", Describe(data.StatModificationData),
                           ToText(data.TriggerData.Type), ToText(data.TriggerData.Probability * 100));
    };
    LogSystem::Log(line, LogColor::Cyan, LogCategory::AttributeSystem);
}

float DurationOf(const DynamicAttributeData& data)
{
    const TimeLimitationData& limit = data.TimeLimitationData;
    // Seconds are taken as they are, and no unit gives a delay of 0. A share of the loop is left
    // to the track meter below.
    if (limit.UnitsType != TimeUnitsType::CirclePercent)
        return limit.UnitsType == TimeUnitsType::Seconds ? limit.Value : 0;

    const StatModificationData& stat = data.StatModificationData;
    // A speed bonus changes how long the loop takes, so its own value goes to the meter; for other
    // stats the meter gets none.
    const auto extraSpeed = stat.StatType == StatType::Speed ? std::optional(stat.Value) : std::nullopt;
    return TrackMeter::Instance->GetCirclePercentPassTime(limit.Value, extraSpeed);
}

} // namespace

DynamicAttributesHandler::DynamicAttributesHandler(Component& owner, AttributeTriggersAggregator& triggers,
                                                   const DynamicAttributesContainer& container,
                                                   DynamicAttributesVisualizer& visualizer)
    : owner(owner), attributesContainer(container), attributesVisualizer(visualizer)
{
    triggers.OnSimpleTriggerCalled.Subscribe(*this, &DynamicAttributesHandler::OnSimpleTrigger);
    triggers.OnInstanceBasedTriggerCalled.Subscribe(*this, &DynamicAttributesHandler::OnInstanceBasedTrigger);
}

DynamicAttributesHandler::ResetTimerKey DynamicAttributesHandler::KeyOf(const DynamicAttributeData& data)
{
    // Entries with the same attribute type and the same ending trigger share one waiting slot.
    return {data.AttributeType, data.TimeLimitationData.TriggerType};
}

void DynamicAttributesHandler::OnSimpleTrigger(TriggerType trigger)
{
    // Has to come before the activations. A bonus that starts and ends on the same trigger would
    // otherwise begin its countdown with the very firing that switched it on.
    StartWaitingCountdowns(trigger);
    for (const Entry& entry : attributesContainer.GetAttributes(trigger, ProcessingScopeType::Global))
        TryActivate(entry);
}

void DynamicAttributesHandler::OnInstanceBasedTrigger(TriggerType trigger, InstanceStatModifier& hit) const
{
    for (const Entry& entry :
         attributesContainer.GetAttributes(trigger, ProcessingScopeType::ByInstance, hit.StatType)) {
        if (!IsChanceWorked(entry->TriggerData.Probability))
            continue;
        LogFiring(*entry);

        const StatModificationData& stat = entry->StatModificationData;
        // The percentages add up on the hit, so two bonuses of 0.1 of the same kind give 0.2.
        // Other modification types leave the hit's numbers alone.
        if (stat.modificationType == ModificationType::AddTotalValuePercent)
            hit.AddedPercentOfTotalValue += stat.Value;
        else if (stat.modificationType == ModificationType::AddBaseValuePercent)
            hit.AddedPercentOfBaseValue += stat.Value;
        attributesVisualizer->Visualize(entry->GetVisualizationTypes(), *entry, &hit);
    }
}

void DynamicAttributesHandler::TryActivate(const Entry& entry)
{
    const TimeLimitationData& limit = entry->TimeLimitationData;
    // The bonus is on and still waits for its ending trigger, so there is no timer to restart. The
    // firing is dropped without rolling the chance.
    const bool awaitsCountdown = entry->IsTimeLimited && limit.HasTrigger && resetTimers.contains(KeyOf(*entry));
    if (awaitsCountdown || !IsChanceWorked(entry->TriggerData.Probability))
        return;

    // No reset action means the bonus is off. If it is on, its stat is not raised a second time;
    // at most its timer restarts. With 5 seconds, a firing at 0 and another at 3 end it at 8 with
    // Reset, and at 5 with None.
    if (!entry->AttributeResetAction) {
        Activate(entry);
    } else if (limit.StackMethod == TimeStackMethod::Reset) {
        entry->AttributeResetCoroutine.Stop();
        PrepareResetTimer(entry);
    }
}

void DynamicAttributesHandler::Activate(const Entry& entry)
{
    LogFiring(*entry);
    const StatModificationData added = entry->StatModificationData.Clone();
    const std::vector<VisualizationType> started = entry->GetVisualizationTypes();
    AttributeSystem::GetStatModifier(added.StatType).ChangeModification(added, Increase);
    attributesVisualizer->Visualize(started, *entry);
    // Nothing here takes back a bonus without a time limit. No reset action is set for it either,
    // so each further firing that works adds its value again.
    if (!entry->IsTimeLimited)
        return;

    // Items may come and go before the end, so the reset keeps its own record of what there is to undo.
    entry->AttributeResetAction = [this, added, started] {
        LogSystem::Log("Finished " + Describe(added), LogColor::Cyan, LogCategory::AttributeSystem);
        AttributeSystem::GetStatModifier(added.StatType).ChangeModification(added, Decrease);
        attributesVisualizer->StopVisualization(started);
    };
    PrepareResetTimer(entry);
}

void DynamicAttributesHandler::PrepareResetTimer(const Entry& entry)
{
    // Measured when the bonus fires, even if the countdown has to wait for a trigger and starts
    // much later.
    const float delay = DurationOf(*entry);
    // The stored function holds the entry by shared pointer, which keeps it alive if the container
    // drops it meanwhile.
    if (entry->TimeLimitationData.HasTrigger)
        resetTimers[KeyOf(*entry)] = [this, entry, delay] { StartCountdown(entry, delay); };
    else
        StartCountdown(entry, delay);
}

void DynamicAttributesHandler::StartWaitingCountdowns(TriggerType trigger)
{
    // The keys are collected first and erased after the loop, so that the map does not change
    // while it is being walked through.
    std::vector<ResetTimerKey> started;
    for (const auto& [key, startCountdown] : resetTimers) {
        if (key.second == trigger) {
            startCountdown();
            started.push_back(key);
        }
    }
    for (const ResetTimerKey& key : started)
        resetTimers.erase(key);
}

void DynamicAttributesHandler::StartCountdown(const Entry& entry, float delay) const
{
    const auto line = [&] {
        const TimeLimitationData& limit = entry->TimeLimitationData;
        return fmt::format("{0} will work {1} {2} ({3}s)", Describe(entry->StatModificationData), ToText(limit.Value),
                           ToText(limit.UnitsType), ToText(delay));
    };
    LogSystem::Log(line, LogColor::Orange, LogCategory::AttributeSystem);

    // The action is taken out of the entry before it runs, so the entry counts as off again and
    // the next firing can activate it anew.
    entry->AttributeResetCoroutine =
        CallWithDelay(owner, delay, [entry] { std::exchange(entry->AttributeResetAction, nullptr)(); });
}

} // namespace sawline
