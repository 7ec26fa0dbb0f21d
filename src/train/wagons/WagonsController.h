#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"
#include "persistence/Receivers.h"
#include "train/wagons/WagonLevels.h"

namespace sawline {

class Locomotive;
class WagonWeapon;

// The looks that boosters and attributes put on every saw.
enum class WagonsVfxType { Lightning, BigSaw, SawAura, HotSaw, SawAuraBlinkOnDestruction };

// The pair that a merge would take now.
struct WagonsMergeState {
    bool IsMergePossible = false;
    bool IsMergeWillBePossible = false; // there is an equal pair, but one of the two is still merging

    // Empty and 0 unless a merge is possible.
    Ref<WagonWeapon> firstWagon;
    Ref<WagonWeapon> secondWagon;
    int level = 0;
};

// Decides what the train consists of: it adds and merges weapon wagons, and keeps their shared effects on them.
class WagonsController : public SceneSingleton<WagonsController>,
                         public IOrderable,
                         public ICacheInitializationReceiver {
public:
    static constexpr int rewardedWagonsLimit = 15;

    explicit WagonsController(Locomotive& locomotive);

    int wagonsLimit = 5; // with the cargo wagon, without the rewarded ones

    // False at the limit of that kind.
    bool AddWagon(bool isRewarded);
    bool IsWagonsLimitReached() const;
    bool IsRewardedWagonsLimitReached() const { return RewardedWagonSlotsAvailable() <= 0; }
    int RewardedWagonSlotsAvailable() const { return rewardedWagonsLimit - RewardedWagonsCount(); }

    // Starts the merge, which ends when the rear wagon has shrunk away.
    bool TryMergeWagonsPair();
    WagonsMergeState GetMergeState() const;

    int HighestWagonLevel() const;
    int LowestWagonLevel() const { return History().lowestLevel; }
    int WagonsSpawnCount() const { return History().spawnCount; }

    // An effect is on while anybody holds it on.
    void ChangeWagonsEffectState(WagonsVfxType type, bool enable);
    bool IsEffectActive(WagonsVfxType type) const { return contributorsAmounts[static_cast<size_t>(type)] > 0; }
    void ApplyEffectsTo(WagonWeapon& wagon) const;

    // Reads the saved levels, from which the locomotive then builds the train.
    void OnInitialize(const Cache* cache) override;
    const std::vector<int>& StartingLevels() const { return startingLevels; }

    Event<> OnTrainLayoutChange; // a wagon was added, or a merge has ended
    Event<int> OnHighestWagonLevelIncreased;
    Event<int> OnLowestWagonLevelIncreased;
    Event<int, int> OnWagonAdded; // just before it is: the spawn count with it, and the lowest level

private:
    int RewardedWagonsCount() const { return static_cast<int>(rewardedWagonsIndices.size()); }
    std::vector<int> GetWeaponWagonLevels() const;
    WagonLevels::SpawnHistory History() const { return WagonLevels::AnalizeWeaponWagons(GetWeaponWagonLevels()); }

    void NoteAddedWagon(bool isRewarded);
    void RemoveMergedWagon(WagonWeapon& wagon);
    void UpdateEffectStateFor(WagonWeapon& wagon, WagonsVfxType type) const;

    Ref<Locomotive> locomotive;
    std::vector<int> startingLevels{1};
    std::vector<int> rewardedWagonsIndices;   // always the tail of the train
    std::array<int, 5> contributorsAmounts{}; // by WagonsVfxType
};

} // namespace sawline
