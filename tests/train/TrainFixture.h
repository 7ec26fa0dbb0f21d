/*
 * Gives train tests a running first level, short names for its singletons and a way to restart it
 * from an edited save. The accessors look the instance up at each call, so they can be used again
 * after Reload, whereas a reference kept from before it belongs to the old scene.
 */
#pragma once

#include "core/scenes/SceneLoader.h"
#include "persistence/PersistenceManager.h"
#include "persistence/cache/Cache.h"
#include "persistence/wallet/Inventory.h"
#include "playtest/Gestures.h"
#include "playtest/Interface.h"
#include "progression/stats/StatModifiersProvider.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/wagons/WagonsController.h"

#include <gmock/gmock.h>

namespace sawline::test {

// The first level of the real game.
class TrainFixture : public testing::Test {
protected:
    TrainFixture()
    {
        playtest::EnterLevel(session);
        AwaitLevel();
    }

    static Locomotive& Head() { return *Locomotive::Instance; }
    static WagonCargo& Cargo() { return *WagonCargo::Instance; }
    static WagonsController& Wagons() { return *WagonsController::Instance; }
    static TrainMovementController& Movement() { return *TrainMovementController::Instance; }
    static std::vector<int> Levels() { return Head().WeaponWagonLevels(); }
    static GenericCounterDouble& Coins() { return Inventory::Shared().coins; }

    static void Raise(StatType stat, float share)
    {
        StatModifiersProvider::Shared().GetStatModifier(stat).ChangeModification(
            share, ModificationType::AddBaseValuePercent, GlobalStatModifier::OperationType::Increase);
    }

    // Saves the level, with the train's state edited if asked, and loads it again.
    void Reload(std::function<void(TrainState&)> edit = [](TrainState&) {})
    {
        struct Editor : Tracked, IOrderable, ICacheDeinitializationReceiver {
            std::function<void(TrainState&)> edit;
            void OnDeinitialize(Cache& cache) override { edit(cache.trainState); }
        } editor;
        editor.edit = std::move(edit);
        // Hooks into the save: the editor is handed the cache when the level is torn down, so the
        // edit lands in what the next load reads. The editor is a local and has to live until
        // then, which is why AwaitLevel runs before the return.
        PersistenceManager::Instance->persistentObjects.emplace_back(editor);
        SceneLoader::Instance->LoadScene(1);
        AwaitLevel();
    }

    void ReloadWith(const std::vector<int>& levels)
    {
        Reload([&](TrainState& state) { state.weaponWagonsState.levels = levels; });
    }

    playtest::Session session;

private:
    void AwaitLevel()
    {
        // Right after LoadScene the old locomotive may still be there, so its presence alone does
        // not mean that the new level is ready.
        session.WaitUntil([] { return Locomotive::Instance && !SceneLoader::Instance->IsChangingScene(); }, 10);
        session.Wait(1);
    }
};

} // namespace sawline::test
