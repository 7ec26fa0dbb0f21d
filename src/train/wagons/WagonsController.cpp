/*
 * Grows the train by adding wagons at its end and merging neighbours of equal level, and counts
 * how many holders keep each saw effect on. The wagons themselves are held by the locomotive; here
 * it is remembered which positions are rewarded, since those have a limit of their own, and each
 * addition or removal has to keep these indices in step. Wagons come from a pool and return to it
 * after a merge. The spawn count and lowest level are not stored but worked out from the current
 * levels.
 */
#include "train/wagons/WagonsController.h"

#include "persistence/cache/Cache.h"
#include "train/locomotive/Locomotive.h"
#include "train/wagons/SawEffects.h"
#include "train/wagons/WagonWeapon.h"
#include "train/wagons/WagonWeaponConfig.h"

namespace sawline {

WagonsController::WagonsController(Locomotive& locomotive) : locomotive(locomotive) {}

// Without a cache, startingLevels keeps its default of one wagon at level 1. Weapon wagons count
// from 1, after the cargo wagon. With a limit of 5 and seven saved levels, wagons 1 to 4 are paid,
// and 5, 6 and 7 count as rewarded.
void WagonsController::OnInitialize(const Cache* cache)
{
    locomotive->SetupDependencies(*this);
    if (cache)
        startingLevels = WagonLevels::Sanitize(cache->trainState.weaponWagonsState.levels,
                                               Config<WagonWeaponConfig>().LevelsCount());

    // Which wagons were rewards is not saved: all beyond the paid limit count as such.
    for (int index = wagonsLimit; index <= std::ssize(startingLevels); ++index)
        rewardedWagonsIndices.push_back(index);
}

// With 8 connected wagons, 3 of them rewarded, 5 remain and a limit of 5 is reached.
bool WagonsController::IsWagonsLimitReached() const
{
    return locomotive->ConnectedWagonsCount() - RewardedWagonsCount() >= wagonsLimit;
}

// Relies on levels never rising towards the rear, an order that GetMergeState protects, and on
// there being at least one weapon wagon.
int WagonsController::HighestWagonLevel() const
{
    return locomotive->WeaponWagon(1).Level();
}

// A merging pair counts as two wagons until the front one has its new level, and as that one afterwards.
std::vector<int> WagonsController::GetWeaponWagonLevels() const
{
    std::vector<int> levels;
    for (const Ref<WagonWeapon>& wagon : locomotive->WeaponWagons())
        if (!wagon->HasGivenItsLevel())
            levels.push_back(wagon->Level());
    return levels;
}

bool WagonsController::AddWagon(bool isRewarded)
{
    if (isRewarded ? IsRewardedWagonsLimitReached() : IsWagonsLimitReached())
        return false;

    // Taken before the new wagon joins, so it isn't counted yet; the event below adds 1 for it.
    const WagonLevels::SpawnHistory history = History();
    const int level = WagonLevels::LevelOfNextWagon(history.spawnCount);
    if (level > history.lowestLevel)
        OnLowestWagonLevelIncreased.Raise(level);
    OnWagonAdded.Raise(history.spawnCount + 1, std::max(level, history.lowestLevel));

    WagonWeapon& wagon = WagonsWeaponPool::Instance()->Get();
    locomotive->AppendWagon(wagon, level);
    wagon.Appear();
    // A pooled wagon has missed the effect changes made while it was away, as
    // ChangeWagonsEffectState reaches only wagons in the train.
    ApplyEffectsTo(wagon);

    // Needs the wagon to be connected already, as it reads the last index, and comes before the
    // event so that listeners find the slot counts up to date.
    NoteAddedWagon(isRewarded);
    OnTrainLayoutChange.Raise();
    return true;
}

// A paid wagon counts as standing in front of the rewarded tail, which keeps its size.
void WagonsController::NoteAddedWagon(bool isRewarded)
{
    // Say 5 and 6 are rewarded and a wagon joins at 7. A rewarded one adds 7 to the list; a paid
    // one turns the list into 6 and 7, so that 5 counts as paid. If the wagon before it isn't
    // rewarded, there is no tail to move.
    const int lastIndex = locomotive->ConnectedWagonsCount() - 1;
    if (isRewarded)
        rewardedWagonsIndices.push_back(lastIndex);
    else if (std::ranges::count(rewardedWagonsIndices, lastIndex - 1) > 0)
        for (int& index : rewardedWagonsIndices)
            ++index;
}

// The foremost pair wins, but none passes a lower merge that is running in front of it: that would leave a dip.
WagonsMergeState WagonsController::GetMergeState() const
{
    WagonsMergeState state;
    int lowestMergingLevel = std::numeric_limits<int>::max();
    // Starts behind the cargo wagon and stops one early, as each step also looks at the wagon
    // behind.
    for (int i = 1; i + 1 < locomotive->ConnectedWagonsCount(); ++i) {
        WagonWeapon& first = locomotive->WeaponWagon(i);
        WagonWeapon& second = locomotive->WeaponWagon(i + 1);
        const bool isPair = !first.IsMaxLevel() && first.Level() == second.Level();
        // A busy pair only sets the flag, and the search goes on to pairs further back.
        if (isPair && (first.IsMerging() || second.IsMerging()))
            state.IsMergeWillBePossible = true;
        else if (isPair && second.Level() <= lowestMergingLevel)
            return {true, state.IsMergeWillBePossible, first, second, second.Level()};

        // While a wagon of level 3 is merging, a pair of 3s behind it may start, but a pair of 4s
        // has to wait.
        if (second.IsMerging())
            lowestMergingLevel = std::min(lowestMergingLevel, second.Level());
    }
    return state;
}

bool WagonsController::TryMergeWagonsPair()
{
    const WagonsMergeState pair = GetMergeState();
    if (!pair.IsMergePossible)
        return false;

    // Compared before the merge starts, while the front wagon has its old level. With a highest
    // level of 4 and a pair of 4s, 4 < 5 holds, and the event follows when the merge ends.
    const bool isHighestWagonLevelIncreased = HighestWagonLevel() < pair.level + 1;
    // The rear wagon merges into the front one. The callback copies the pair, because it runs when
    // the merge ends and this method's locals are gone by then.
    pair.secondWagon->Merge(*pair.firstWagon, [this, pair, isHighestWagonLevelIncreased] {
        RemoveMergedWagon(*pair.secondWagon);
        OnTrainLayoutChange.Raise();
        if (isHighestWagonLevelIncreased)
            OnHighestWagonLevelIncreased.Raise(pair.firstWagon->Level());
    });
    return true;
}

void WagonsController::RemoveMergedWagon(WagonWeapon& wagon)
{
    ApplyEffectsTo(wagon);

    // Searches from the rear by address, which works only while the wagon is still connected.
    int removedIndex = locomotive->ConnectedWagonsCount() - 1;
    while (removedIndex > 0 && &locomotive->WeaponWagon(removedIndex) != &wagon)
        --removedIndex;
    // A rewarded wagon that goes frees its slot, and those behind it move up. From 5, 6 and 7,
    // removing 6 leaves 5 and 6, while removing the paid wagon 3 leaves 4, 5 and 6.
    std::erase(rewardedWagonsIndices, removedIndex);
    for (int& index : rewardedWagonsIndices)
        if (index > removedIndex)
            --index;

    WagonsWeaponPool::Instance()->Add(wagon);
    locomotive->DisconnectWagon(wagon);
}

// Each enabling call needs one disabling call to match. Two holders of HotSaw make 2; when one
// lets go, the remaining 1 keeps it on.
void WagonsController::ChangeWagonsEffectState(WagonsVfxType type, bool enable)
{
    contributorsAmounts[static_cast<size_t>(type)] += enable ? 1 : -1;
    for (const Ref<WagonWeapon>& wagon : locomotive->WeaponWagons())
        UpdateEffectStateFor(*wagon, type);
}

void WagonsController::ApplyEffectsTo(WagonWeapon& wagon) const
{
    using enum WagonsVfxType;
    for (const WagonsVfxType type : {Lightning, BigSaw, SawAura, HotSaw})
        UpdateEffectStateFor(wagon, type);
}

void WagonsController::UpdateEffectStateFor(WagonWeapon& wagon, WagonsVfxType type) const
{
    const bool isActive = IsEffectActive(type);
    SawEffects& effects = *wagon.effects;
    switch (type) {
    case WagonsVfxType::Lightning:
        return effects.ChangeLightningVfxState(isActive);
    case WagonsVfxType::BigSaw:
        return effects.ChangeBigSawState(isActive);
    case WagonsVfxType::SawAura:
        return effects.ChangeAuraVfxState(isActive);
    case WagonsVfxType::HotSaw:
        return isActive ? effects.EnableHotSaw() : effects.DisableHotSaw();
    case WagonsVfxType::SawAuraBlinkOnDestruction:
        return; // the wagons ask for this one when they break a tile
    }
}

} // namespace sawline
