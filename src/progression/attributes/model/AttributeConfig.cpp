/*
 * Classifies an attribute, writes its description and checks its data. Validate first settles the
 * trigger type and its restriction from the kind of attribute, then checks the description and the
 * stat, and finally applies the rules for per-hit or global bonuses to dynamic ones.
 */
#include "progression/attributes/model/AttributeConfig.h"

#include "engine/assets/Describe.h"
#include "progression/attributes/AttributeHelpers.h"
#include "progression/attributes/model/AttributeDataTypesRegistry.h"
#include "progression/attributes/system/AttributesCapacityAdjuster.h"

namespace sawline {

namespace Registry = AttributeDataTypesRegistry;

namespace {

bool TravelsWithHit(VisualizationType type)
{
    return type == VisualizationType::ResourceCritEffect || type == VisualizationType::HighDamageEffects;
}

void CheckDescription(const AttributeConfig& config)
{
    // The text is built only as a trial and then dropped. The format error that fmt throws is a
    // std::runtime_error, and it is turned into an error that names the field.
    try {
        config.FormattedDescription();
    } catch (const std::runtime_error&) {
        throw BrokenRule("Description", "its only placeholders can be {0}, {1} and {2}");
    }
}

void CheckPerHitBonus(const AttributeConfig& config)
{
    Require(Registry::HasInstanceScope(config.TriggerData.Type), "TriggerData", "must be a damage calculation");
    // An empty list passes, so a per-hit bonus may have no effects at all.
    Require(std::ranges::all_of(config.VisualizationTypes, TravelsWithHit), "VisualizationTypes",
            "a hit can only show effects on its tile, since nothing would switch the train's off");
}

void CheckGlobalBonus(const AttributeConfig& config)
{
    const TimeLimitationData& limit = config.TimeLimitationData;
    Require(!Registry::HasInstanceScope(config.TriggerData.Type), "TriggerData", "only reaches per-hit bonuses");
    // TriggerType matters only when HasTrigger is set, so a leftover value there is ignored.
    Require(!limit.HasTrigger || !Registry::HasInstanceScope(limit.TriggerType), "TimeLimitationData",
            "a damage calculation cannot start a countdown");
}

} // namespace

std::string AttributeConfig::FormattedDescription() const
{
    using namespace Attributes::Helpers;
    std::string text =
        FormatAttributeDescription(Description, &StatModificationData, &TriggerData, &TimeLimitationData);
    // The note covers a single contributor: an impact of 0.1 for each would read as x1.1.
    if (IsImpactDamage())
        text += FormatCapacityNote(1 + AttributesCapacityAdjuster::impactPerDamageAttribute);
    return text;
}

bool AttributeConfig::IsImpactDamage() const
{
    // An ability states its impact with its own flag, whatever its stat. For other attributes it
    // follows from the stat, and a static damage bonus does not count.
    if (IsUniqueImplementation())
        return isImpactDamage;
    return IsDynamicStat() && StatModificationData.StatType == StatType::Damage;
}

bool AttributeConfig::IsDynamicStat() const
{
    return IsGeneralizedImplementation() && StatProcessingType == StatProcessingType::Dynamic;
}

bool AttributeConfig::IsUniqueImplementationWithStatModifier() const
{
    return IsUniqueImplementation() && Registry::IsUniqueImplementationWithStatModifier(UniqueImplementationType);
}

void AttributeConfig::Validate()
{
    // Abilities outside the simple list are activated by their own handlers, so a trigger type
    // from the data is overridden. Both else branches clear what an earlier run set, so the config
    // can be validated again after its kind changes.
    if (IsUniqueImplementation() && !Registry::IsSimpleTriggeredUniqueImplementation(UniqueImplementationType))
        TriggerData.ForceSetType(TriggerType::ForcedByScript);
    else
        TriggerData.ResetForceSettedType();

    const bool isPerHit = StatModificationData.ProcessingScopeType == ProcessingScopeType::ByInstance;
    if (IsGeneralizedImplementation() && isPerHit)
        TriggerData.RestrictTypes(Registry::TriggerTypesWithInstanceScope);
    else
        TriggerData.ResetTypeRestriction();

    StatModificationData.IsUniqueAttribute = IsUniqueImplementation();

    CheckDescription(*this);
    // An ability may go without a stat, but a generalized attribute has nothing to modify without
    // one.
    Require(IsUniqueImplementation() || StatModificationData.StatType != StatType::None, "StatModificationData",
            "needs a stat");
    // Static bonuses skip both checks, as they do not wait for a trigger.
    if (IsDynamicStat())
        isPerHit ? CheckPerHitBonus(*this) : CheckGlobalBonus(*this);
}

} // namespace sawline
