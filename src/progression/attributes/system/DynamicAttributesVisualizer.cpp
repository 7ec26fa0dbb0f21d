/*
 * Keeps a count per visualization type of how many firings want it shown, and switches the
 * matching effect on the wagons or the locomotive. Each start has to be paired with one stop, or
 * the count never returns to zero. Time-limited bonuses are stopped by whoever started them, while
 * global ones without a limit get a short countdown here. Calls run from the list of types to the
 * single type, then to SwitchEffect, which passes the smoke and glow on to SwitchLocomotiveLook.
 */
#include "progression/attributes/system/DynamicAttributesVisualizer.h"

#include "core/helpers/Delays.h"
#include "engine/math/OrderedSet.h"
#include "progression/stats/InstanceStatModifier.h"
#include "train/locomotive/Locomotive.h"
#include "train/locomotive/LocomotiveGlow.h"
#include "train/locomotive/LocomotiveSmoke.h"
#include "train/locomotive/LocomotiveVfx.h"
#include "train/movement/TrainMovementController.h"
#include "train/wagons/WagonsController.h"
#include "ui/nitro/NitroButton.h"

namespace sawline {

using enum VisualizationType;

namespace {

constexpr float glowResetDuration = 0.5f;

// Starting and stopping both go through this, so a list that names a type twice raises its count
// by one and lowers it by one.
OrderedSet<VisualizationType> Distinct(std::span<const VisualizationType> types)
{
    OrderedSet<VisualizationType> distinct;
    for (VisualizationType type : types)
        distinct.insert(type);
    return distinct;
}

// The wagons count who holds an effect on by themselves, and so must hear of every start and every stop.
std::optional<WagonsVfxType> SawEffectOf(VisualizationType type)
{
    switch (type) {
    case SawAura:
        return WagonsVfxType::SawAura;
    case HotSawMaterial:
        return WagonsVfxType::HotSaw;
    case SawAuraBlinkOnDestruction:
        return WagonsVfxType::SawAuraBlinkOnDestruction;
    default:
        return std::nullopt;
    }
}

} // namespace

void DynamicAttributesVisualizer::Visualize(std::span<const VisualizationType> types,
                                            const DynamicAttributeData& attribute,
                                            InstanceStatModifier* instanceStatModifier)
{
    if (types.empty())
        return;
    for (VisualizationType type : Distinct(types))
        Visualize(type);

    const ProcessingScopeType scope = attribute.AttributeType.scopeType;
    if (scope == ProcessingScopeType::ByInstance && instanceStatModifier)
        instanceStatModifier->AddVisualizationTypes(types);
    // Such a bonus has no reset that could stop its effects later, so they are timed here.
    if (scope == ProcessingScopeType::Global && !attribute.IsTimeLimited)
        StopShortly(types, attribute.AttributeType);
}

// A firing that is still showing ends here, now that the new one holds the effects on.
void DynamicAttributesVisualizer::StopShortly(std::span<const VisualizationType> types, const DynamicAttributeType& key)
{
    // One pending stop per attribute type. If it fires at 0 s and again at 0.1 s, the count of its
    // effect goes from 1 to 2 and back to 1, and the effect ends at 0.35 s without a gap.
    PendingStop& stop = instanceScopeAttributeCoroutines[key];
    if (stop.countdown.IsRunning()) {
        stop.countdown.Stop();
        StopVisualization(stop.types);
    }
    stop.types.assign(types.begin(), types.end());
    // The countdown carries its own copy of the types, independent of the record in the map.
    stop.countdown = CallWithDelay(*this, instanceScopeVisualizationStopDelay,
                                   [this, shown = stop.types] { StopVisualization(shown); });
}

void DynamicAttributesVisualizer::StopVisualization(std::span<const VisualizationType> types)
{
    for (VisualizationType type : Distinct(types))
        StopVisualization(type);
}

void DynamicAttributesVisualizer::Visualize(VisualizationType type)
{
    // A type seen for the first time starts from 0. The effect is switched on at every start, not
    // just the first, which also replays effects that run once.
    ++visualizationContributors[type];
    SwitchEffect(type, true);
}

void DynamicAttributesVisualizer::StopVisualization(VisualizationType type)
{
    // With two holders, the first stop leaves 1 and a locomotive effect stays on; the second
    // leaves 0 and ends it. Saw effects are passed on at both stops.
    if (--visualizationContributors.at(type) <= 0 || SawEffectOf(type))
        SwitchEffect(type, false);
}

// Reports the count and not what can be seen: a glow that was held back during nitro still counts
// as shown. Asking about an unknown type adds no entry.
bool DynamicAttributesVisualizer::IsShown(VisualizationType type) const
{
    const auto found = visualizationContributors.find(type);
    return found != visualizationContributors.end() && found->second > 0;
}

void DynamicAttributesVisualizer::SwitchEffect(VisualizationType type, bool isOn) const
{
    // NitroZoneVfx is played once and has nothing to switch off. Its stop goes on to
    // SwitchLocomotiveLook, which has no case for it.
    if (const std::optional<WagonsVfxType> sawEffect = SawEffectOf(type))
        wagonsController->ChangeWagonsEffectState(*sawEffect, isOn);
    else if (type == NitroVfx)
        trainMovementController->ChangeHighSpeedVfxState(isOn);
    else if (type == WheelsFireTrail)
        locomotive->vfx->ChangeWheelsFireTrailVfxState(isOn);
    else if (type == NitroZoneVfx && isOn)
        locomotive->vfx->PlayNitroZoneVfx();
    else
        SwitchLocomotiveLook(type, isOn);
}

void DynamicAttributesVisualizer::SwitchLocomotiveLook(VisualizationType type, bool isOn) const
{
    // The nitro owns the smoke and the glow while it burns.
    if (NitroButton::Instance && NitroButton::Instance->IsNitroActive())
        return;

    const auto& config = Config<AttributeVisualsConfig>();
    switch (type) {
    case CyanFireSmoke:
        isOn ? locomotive->SmokeController->EnableFireSmoke() : locomotive->SmokeController->ResetSmoke();
        break;
    case CyanLocomotiveGlow:
        isOn ? EnableLocomotiveGlow(config.cyanGlowConfig) : DisableLocomotiveGlow();
        break;
    case FireLocomotiveGlow:
        isOn ? EnableLocomotiveGlow(config.fireGlowConfig) : DisableLocomotiveGlow();
        break;
    case LocomotiveGlowNoise:
        isOn ? locomotive->glow->ChangeGlowNoisePowerTo(1) : locomotive->glow->ResetGlowNoisePower();
        break;
    default:
        break;
    }
}

void DynamicAttributesVisualizer::EnableLocomotiveGlow(const LocomotiveGlowConfiguration& config) const
{
    locomotive->glow->PlayGlowLineAnimation();
    locomotive->glow->ChangeGlowColorTo(config.Color, config.Inensity);
}

void DynamicAttributesVisualizer::DisableLocomotiveGlow() const
{
    locomotive->glow->ResetGlowColor(glowResetDuration);
}

} // namespace sawline
