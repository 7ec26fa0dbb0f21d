#pragma once

#include "core/pools/GenericPool.h"
#include "train/riders/WagonBase.h"
#include "world/tiles/IBurnable.h"

namespace sawline {

class IDamageable;
class Locomotive;
class SawEffects;
class WagonWeaponVisual;
class WagonsController;
enum class VisualizationType;

// A saw wagon. It hits every tile that it passes, as hard as its level and the attributes say.
class WagonWeapon : public WagonBase {
public:
    Ref<WagonWeaponVisual> visual;
    Ref<SawEffects> effects;
    bool isDealingDamage = true; // not while it is being put in its place

    void SetupDependencies(WagonsController& controller, Locomotive& head);
    void SetIndexInTrainLayout(int index) { indexInTrainLayout = index; }
    bool IsFirstInTrainLayout() const { return indexInTrainLayout == 1; }

    int Level() const { return level; }
    static int LevelsCount();
    bool IsMaxLevel() const { return level >= LevelsCount(); }

    // Per hit: of the level alone, and with the Damage stat.
    double CurrentLevelDamage() const { return currentLevelDamage; }
    double Damage() const { return damage; }

    // Without an animation. The level is clamped.
    void SetUpgrade(int newLevel);

    // The transformations. Each first brings the running one to its end.
    void Appear();
    void Upgrade();
    void Merge(WagonWeapon& target, std::function<void()> onMergeComplete);
    void FinalyzeTransformation();

    // A merging wagon shrinks away, and raises the level of its target part of the way in.
    bool IsMerging() const { return isMerging; }
    bool HasGivenItsLevel() const { return isMerging && !mergeTarget; }

    // While burning is on, hits also set tiles on fire.
    void EnableBurning(const BurningData& data) { burningData = data; }
    void DisableBurning() { burningData.reset(); }
    bool IsBurningEnabled() const { return burningData.has_value(); }

    // Resolves one hit, on whatever stands beside the track.
    void SetDamage(GridObject* target);

    Event<Vec2Int, TrackNode&> OnDamaged; // the target's cell, and the wagon's node
    Event<IBurnable&> OnBurnedObject;

private:
    static constexpr float mergeAnimationLength = 0.25f;
    static constexpr float mergeUpgradeProgress = 0.3f;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateDamage();

    void Hit(GridObject& target, IDamageable& damageable);
    double CalculateDamage(GridObject& target, IDamageable& damageable);
    void Ignite(IBurnable& burnable);

    void StartTransformation(Routine animation, std::function<void()> breakAction);
    Routine PlayToEnd(Routine animation);
    Routine ShrinkAway();
    void UpgradeMergeTarget();

    Ref<WagonsController> wagonsController;
    Ref<Locomotive> locomotive;
    int indexInTrainLayout = 0;
    int level = 1;
    double currentLevelDamage = 0;
    double damage = 0;
    std::optional<BurningData> burningData;
    std::vector<VisualizationType> damageVisualizationsBuffer;

    bool isMerging = false;
    Ref<WagonWeapon> mergeTarget; // until it has been upgraded
    std::function<void()> transformationBreakAction;
    RoutineSlot transformationAnimation;
};

using WagonsWeaponPool = GenericPool<WagonWeapon>;

} // namespace sawline
