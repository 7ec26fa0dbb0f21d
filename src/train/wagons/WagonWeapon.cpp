/*
 * Turns passed tiles into hits and runs the wagon's level animations. A passed tile goes through
 * SetDamage to Hit, which has CalculateDamage add up the bonuses before the target is struck.
 * Damage is cached and worked out again when the level or the Damage stat changes. Appearing,
 * upgrading and merging share one slot and one closing action, so a new one first completes the
 * old. SetupDependencies has to come before the first hit, which uses both references.
 */
#include "train/wagons/WagonWeapon.h"

#include "core/motion/Progress.h"
#include "core/pools/VfxEmitter.h"
#include "progression/events/WagonWeaponEventBus.h"
#include "progression/stats/InstanceStatModifier.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/locomotive/Locomotive.h"
#include "train/wagons/SawEffects.h"
#include "train/wagons/WagonWeaponConfig.h"
#include "train/wagons/WagonWeaponVisual.h"
#include "train/wagons/WagonsController.h"
#include "world/tiles/ResourceTile.h"
#include "world/track/TrackNode.h"

namespace sawline {

namespace {

GlobalStatModifier& DamageStatModifier()
{
    return StatModifiersProvider::Shared().GetStatModifier(StatType::Damage);
}

} // namespace

void WagonWeapon::OnEnable()
{
    OnTiedTilePass.Subscribe(*this, &WagonWeapon::SetDamage);
    DamageStatModifier().OnValueChanged.Subscribe(*this, &WagonWeapon::UpdateDamage);

    // Equipment changes while the inventory has the train switched off.
    UpdateDamage();
}

void WagonWeapon::OnDisable()
{
    OnTiedTilePass.Unsubscribe(*this);
    DamageStatModifier().OnValueChanged.Unsubscribe(*this);
}

void WagonWeapon::SetupDependencies(WagonsController& controller, Locomotive& head)
{
    wagonsController = controller;
    locomotive = head;
}

int WagonWeapon::LevelsCount()
{
    return Config<WagonWeaponConfig>().LevelsCount();
}

void WagonWeapon::SetUpgrade(int newLevel)
{
    // The level has to be stored before UpdateDamage, which reads it.
    level = Config<WagonWeaponConfig>().ClampLevel(newLevel);
    visual->SetLevel(level);
    UpdateDamage();
}

void WagonWeapon::UpdateDamage()
{
    currentLevelDamage = Config<WagonWeaponConfig>().OfLevel(level).damage;
    // With a level damage of 10 and a modifier of 0.5 this is 15, while currentLevelDamage stays
    // 10.
    damage = currentLevelDamage + currentLevelDamage * DamageStatModifier().GetBaseValueModifier();
}

void WagonWeapon::SetDamage(GridObject* target)
{
    if (!isDealingDamage || !target)
        return;

    IDamageable* damageable = target->AsDamageable();
    if (damageable && (!damageable->IsRestrictDamageToFirstWagon() || IsFirstInTrainLayout()))
        Hit(*target, *damageable);

    // Checked after the hit, so a target left with no health isn't lit. Wagons kept from damaging
    // a target can still ignite it.
    if (IsBurningEnabled())
        if (auto* burnable = dynamic_cast<IBurnable*>(target); burnable && burnable->Hp() > 0)
            Ignite(*burnable);
}

void WagonWeapon::Hit(GridObject& target, IDamageable& damageable)
{
    // This also fills damageVisualizationsBuffer, so it must come before the buffer is passed on
    // below.
    const double total = CalculateDamage(target, damageable);
    // Compared with the damage of the level alone, so a bonus from the Damage stat also marks the
    // hit as extra.
    const DamageType type = total > currentLevelDamage ? DamageType::DefaultWithExtra : DamageType::Default;
    const bool isDestroyed = damageable.SetDamage(*ActiveNode(), total, type, damageVisualizationsBuffer);

    if (isDestroyed && wagonsController->IsEffectActive(WagonsVfxType::SawAura) &&
        wagonsController->IsEffectActive(WagonsVfxType::SawAuraBlinkOnDestruction))
        effects->PlayAuraBlinkAnimation();

    if (IsFirstInTrainLayout())
        WagonWeaponEventBus::Shared().TriggerFirstWagonDamaged(damageable, total);
    OnDamaged.Raise(target.coords, *ActiveNode());
}

// Lets the attributes add to the hit, and notes the effects that they want it to show.
double WagonWeapon::CalculateDamage(GridObject& target, IDamageable& damageable)
{
    std::array modifiers{InstanceStatModifier(StatType::Damage), InstanceStatModifier(StatType::HealthBasedDamage)};
    const WagonWeaponEventBus& bus = WagonWeaponEventBus::Shared();
    if (damageable.IsUndamaged())
        for (InstanceStatModifier& modifier : modifiers)
            bus.TriggerFirstTimeDamageCalculationEvent(modifier);
    for (InstanceStatModifier& modifier : modifiers)
        bus.TriggerDamageCalculationEvent(modifier);
    if (As<ResourceTile>(&target) && IsFirstInTrainLayout())
        for (InstanceStatModifier& modifier : modifiers)
            bus.TriggerFirstWagonDamageCalculationEvent(damageable, currentLevelDamage, modifier);

    damageVisualizationsBuffer.clear();
    // Both modifiers may ask for the same effect, which is listed once.
    for (const InstanceStatModifier& modifier : modifiers)
        for (const VisualizationType type : modifier.VisualizationTypes())
            if (std::ranges::count(damageVisualizationsBuffer, type) == 0)
                damageVisualizationsBuffer.push_back(type);

    const auto& [ofDamage, ofHealth] = modifiers;
    // With damage 12, level damage 10 and shares of 0.5 and 0.1, a train total of 100 gives 12 + 5
    // + 10 = 27. Health shares of 0.05 and 0.1 on a target with 80 of 200 left add 10 + 8, making
    // 45.
    return damage + currentLevelDamage * ofDamage.AddedPercentOfBaseValue +
           locomotive->GetTotalDamage() * ofDamage.AddedPercentOfTotalValue +
           damageable.MaxHp() * ofHealth.AddedPercentOfBaseValue + damageable.Hp() * ofHealth.AddedPercentOfTotalValue;
}

void WagonWeapon::Ignite(IBurnable& burnable)
{
    const Vec3 position = GetTransform().Position();
    VfxEmitter::Emit(VfxType::Spark, position + (Axis::up + Normalized(burnable.GetPosition() - position)) * 0.5f);
    burnable.Burn(*locomotive, *burningData);
    OnBurnedObject.Raise(burnable);
}

void WagonWeapon::Appear()
{
    StartTransformation(visual->AppearAnimation(), {});
}

void WagonWeapon::Upgrade()
{
    if (IsMaxLevel())
        return;
    SetUpgrade(level + 1);
    StartTransformation(visual->UpgradeAnimation(), {});
}

void WagonWeapon::Merge(WagonWeapon& target, std::function<void()> onMergeComplete)
{
    // An earlier merge must close before the fields below are set, or its closing action would
    // upgrade the new target and clear isMerging.
    FinalyzeTransformation();
    isMerging = true;
    mergeTarget = target;
    // The closing action runs whether the shrinking ends or is cut short, so the target gets its
    // level and the callback is called either way.
    StartTransformation(ShrinkAway(), [this, onMergeComplete = std::move(onMergeComplete)] {
        UpgradeMergeTarget();
        customLength.reset();
        isMerging = false;
        onMergeComplete();
    });
}

Routine WagonWeapon::ShrinkAway()
{
    for (float progress : Steps(mergeAnimationLength)) {
        customLength = (1 - progress) * length;
        visual->ShrinkTo(1 - progress);
        // Reached about 0.075 s in, with the wagon at 70% of its length or a little less. Later
        // steps find no target and do nothing.
        if (progress >= mergeUpgradeProgress)
            UpgradeMergeTarget();
        co_await NextFrame();
    }
}

void WagonWeapon::UpgradeMergeTarget()
{
    // Emptying the field first makes a second call harmless, and is what HasGivenItsLevel looks
    // for.
    if (const Ref<WagonWeapon> target = std::exchange(mergeTarget, nullptr))
        target->Upgrade();
}

void WagonWeapon::StartTransformation(Routine animation, std::function<void()> breakAction)
{
    // Closes the old transformation before the new action is stored, or the new action would run
    // at once and the old one be lost.
    FinalyzeTransformation();
    transformationBreakAction = std::move(breakAction);
    transformationAnimation.RestartTask(*this, PlayToEnd(std::move(animation)));
}

Routine WagonWeapon::PlayToEnd(Routine animation)
{
    co_await std::move(animation);
    FinalyzeTransformation();
}

void WagonWeapon::FinalyzeTransformation()
{
    transformationAnimation.Stop();
    visual->Rest();
    // The action is taken out before it is called, so it can't run twice, even if it starts
    // another transformation.
    if (const auto breakAction = std::exchange(transformationBreakAction, {}))
        breakAction();
}

} // namespace sawline
