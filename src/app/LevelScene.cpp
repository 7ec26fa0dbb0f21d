#include "app/LevelScene.h"

#include "core/pools/VfxPool.h"
#include "core/scenes/CoroutineRunner.h"
#include "devtools/persistence/PersistenceOverrider.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "progression/levels/TimeTracker.h"

namespace sawline {

namespace {

void BuildServices(SceneObject& root)
{
    root.AddChildWith<CoroutineRunner>("CoroutineRunner");
    root.AddChildWith<VfxPool>("VfxPool");
    root.AddChildWith<TimeTracker>("TimeTracker");
    root.AddChildWith<BlueprintsStorage>("BlueprintsStorage");
}

void BuildPersistence(SceneObject& root)
{
    root.AddChildWith<PersistenceOverrider>("PersistenceOverrider");
    auto& manager = root.AddChildWith<PersistenceManager>("PersistenceManager");

    // Each receiver uses what those before it have set up. The order is: the wallet, AttributeSystem, StatsController,
    // TrackMeter, ResourceTypesTracker, GridCreator, GridUpdater, WagonsController, Locomotive,
    // TrainMovementController, UpgradesController.
    manager.persistentObjects = {
        Inventory::Shared(),
    };
}

} // namespace

void BuildLevelScene(SceneObject& root, int /*buildIndex*/)
{
    BuildServices(root);

    // Last, because the manager loads the level into everything else as soon as it is created.
    BuildPersistence(root);
}

} // namespace sawline
