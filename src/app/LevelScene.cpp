#include "app/LevelScene.h"

#include "core/pools/VfxPool.h"
#include "core/scenes/CoroutineRunner.h"
#include "devtools/persistence/PersistenceOverrider.h"
#include "items/blueprints/BlueprintsStorage.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "progression/levels/ProgressTracker.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "progression/levels/TimeTracker.h"
#include "progression/stats/StatsController.h"
#include "ui/effects/FloatingTextEmitter.h"
#include "ui/hud/CapacityScale.h"
#include "ui/hud/Hud.h"
#include "ui/popups/DiskFullPopUp.h"
#include "ui/settings/Settings.h"
#include "ui/upgrades/UpgradeBar.h"
#include "world/expansion/GridUpdater.h"
#include "world/level/GridCreator.h"
#include "world/level/LevelFile.h"
#include "world/level/World.h"
#include "world/scenery/LevelScenery.h"
#include "world/scenery/Scenery.h"

namespace sawline {

namespace {

void BuildServices(SceneObject& root)
{
    root.AddChildWith<CoroutineRunner>("CoroutineRunner");
    root.AddChildWith<VfxPool>("VfxPool");
    BuildFloatingTexts(root);
    root.AddChildWith<TimeTracker>("TimeTracker");
    root.AddChildWith<BlueprintsStorage>("BlueprintsStorage");
}

void BuildPopups(SceneObject& root)
{
    BuildDiskFullPopUp(root);
}

void BuildPersistence(SceneObject& root, const World& world, StatsController& statsController)
{
    root.AddChildWith<PersistenceOverrider>("PersistenceOverrider");
    auto& manager = root.AddChildWith<PersistenceManager>("PersistenceManager");

    // Each receiver uses what those before it have set up. The order is: the wallet, AttributeSystem, StatsController,
    // TrackMeter, ResourceTypesTracker, GridCreator, GridUpdater, WagonsController, Locomotive,
    // TrainMovementController, UpgradesController.
    manager.persistentObjects = {
        Inventory::Shared(), statsController, world.resourceTypesTracker, world.gridCreator, world.gridUpdater,
    };
    manager.localProgress = [progress = Ref(world.progressTracker)] { return progress->LocalProgress(); };
}

} // namespace

void BuildLevelScene(SceneObject& root, int buildIndex)
{
    BuildServices(root);
    const std::string levelName(LevelFileName(buildIndex));
    const World world = BuildWorld(root, LoadLevel(levelName));
    BuildScenery(root, world.gridCreator, LevelScenery::Load(levelName));
    root.AddChildWith<AttributeSystem>("AttributeSystem");
    auto& statsController = root.AddChildWith<StatsController>("StatsController");
    BuildPopups(root);

    const Hud hud = BuildHud(root);
    BuildSettings(root, hud);
    BuildUpgradeBar(hud);
    BuildCapacityScale(hud);

    // Last, because the manager loads the level into everything else as soon as it is created.
    BuildPersistence(root, world, statsController);
}

} // namespace sawline
