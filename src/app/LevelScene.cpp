/*
 * Puts a whole level together: services first, then world, scenery, train and attributes, then the
 * interface, and finally persistence. The Build functions return bundles of handles that later
 * steps take as arguments, so most of the order follows from what each step needs. Other links are
 * written straight into objects built earlier, chiefly GridUpdater's list of buildings, and there
 * the order of calls matters although the compiler can't check it. A new part that has saved state
 * must be built before BuildPersistence and added to its list.
 */
#include "app/LevelScene.h"

#include "core/pools/VfxPool.h"
#include "core/scenes/CoroutineRunner.h"
#include "core/scenes/SceneLocksReleaser.h"
#include "devtools/cheats/CheatsPanel.h"
#include "devtools/overlays/DebugOverlays.h"
#include "devtools/persistence/PersistenceOverrider.h"
#include "items/dismantle/DismantleScreen.h"
#include "items/inventory/InventoryScreen.h"
#include "items/merge/MergeScreen.h"
#include "items/pets/PetsEquipmentInventoryVisualizer.h"
#include "items/shop/ShopScreen.h"
#include "persistence/PersistenceManager.h"
#include "persistence/wallet/Inventory.h"
#include "progression/abilities/Abilities.h"
#include "progression/abilities/FortuneWheel.h"
#include "progression/attributes/LevelAttributes.h"
#include "progression/attributes/system/AttributeSystem.h"
#include "progression/attributes/system/TrackMeter.h"
#include "progression/boosters/Boosters.h"
#include "progression/levels/ProgressTracker.h"
#include "progression/levels/ResourceTypesTracker.h"
#include "progression/levels/TimeTracker.h"
#include "progression/stats/StatsController.h"
#include "targeting/prompts/RateUsController.h"
#include "train/Train.h"
#include "train/camera/CameraFollow.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/loot/LootParticlesEmitter.h"
#include "train/movement/TrainMovementController.h"
#include "train/pets/PetsManager.h"
#include "train/tnt/TNTLauncher.h"
#include "train/upgrades/UpgradesController.h"
#include "train/wagons/WagonsController.h"
#include "ui/effects/FloatingTextEmitter.h"
#include "ui/hud/AdWarning.h"
#include "ui/hud/CapacityScale.h"
#include "ui/hud/GoldenRushPanel.h"
#include "ui/hud/Hud.h"
#include "ui/hud/SaveIndicator.h"
#include "ui/map/Map.h"
#include "ui/nitro/NitroButton.h"
#include "ui/popups/DiskFullPopUp.h"
#include "ui/popups/WagonUnlockedPopUp.h"
#include "ui/rewardline/RewardLinePanel.h"
#include "ui/settings/Settings.h"
#include "ui/tnt/TNTLaunchButton.h"
#include "ui/tnt/TNTPopUp.h"
#include "ui/tutorials/Onboarding.h"
#include "ui/upgrades/UpgradeBar.h"
#include "ui/upgrades/UpgradeButtonLink.h"
#include "ui/win/WinPanel.h"
#include "ui/win/WinPanelController.h"
#include "world/expansion/GridUpdater.h"
#include "world/kiosk/KioskVisual.h"
#include "world/kiosk/TNTBuyStation.h"
#include "world/level/GridCreator.h"
#include "world/level/LevelFile.h"
#include "world/level/World.h"
#include "world/scenery/EnviromentVisibilityController.h"
#include "world/scenery/LevelScenery.h"
#include "world/scenery/Scenery.h"
#include "world/station/SellingStation.h"
#include "world/visuals/CollectablesRenderer.h"

namespace sawline {

namespace {

// These need nothing but the root, so they can come before the world and the train exist.
void BuildServices(SceneObject& root)
{
    root.AddChildWith<CoroutineRunner>("CoroutineRunner");
    root.AddChildWith<SceneLocksReleaser>("SceneLocksReleaser");
    root.AddChildWith<VfxPool>("VfxPool");
    BuildFloatingTexts(root);
    root.AddChildWith<TimeTracker>("TimeTracker");
}

// The train and the buildings that serve it, tied into the world and its picture.
Train BuildRailway(SceneObject& root, const World& world, const Scenery& scenery)
{
    // The loop is traced around the middle of the field.
    const Vec2Int middle = world.gridCreator.Grid().Size() / 2;
    // On a field of 40 by 30 cells the middle is (20, 15), which puts the selling station at (20,
    // 13). The fortune wheel and the TNT kiosk are given the same middle by their own functions.
    const Train train = BuildTrain(root, world.gridCreator, middle);
    // The updater was built with the world, before there was a train, so it learns of the
    // locomotive only now. The const on World covers its handles and not the components behind
    // them, which is why this assignment is allowed.
    world.gridUpdater.locomotive = train.locomotive;

    // So far behind the start that the first load to reach it is that of a whole lap.
    world.gridUpdater.buildings = {BuildSellingStation(scenery.environment, middle + Vec2Int(0, -2))};

    root.AddChildWith<TrainVisibilityController>("TrainVisibilityController").train = train.riders;
    // The renderer belongs to the scenery, which is also built before the train, so its cargo
    // wagon is filled in afterwards.
    scenery.collectablesRenderer.cargoWagon = train.cargo.GetTransform();
    BuildCameraRig(scenery.camera, train.locomotive);
    return train;
}

// Has to run after BuildRailway, which assigns the whole list of buildings. An entry appended
// before that assignment would be lost.
FortuneWheel& AddFortuneWheel(const World& world, const Scenery& scenery)
{
    FortuneWheel& wheel = BuildFortuneWheel(scenery.environment, world.gridCreator.Grid().Size() / 2);
    world.gridUpdater.buildings.emplace_back(wheel);
    return wheel;
}

// The kiosk that sells it, and the button that throws it.
void BuildTNTSupply(SceneObject& root, const World& world, const Train& train, const Hud& hud)
{
    // Like the wheel, the kiosk is appended to the updater's buildings, so this too must follow
    // BuildRailway.
    TNTBuyStation& kiosk = BuildTNTBuyStation(root, world.gridCreator.Grid().Size() / 2);
    world.gridUpdater.buildings.emplace_back(kiosk);
    // The controller is looked up under the root and used at once, so it must have been added by
    // an earlier step. The kiosk's visual joins the content that it already holds.
    root.FindInChildren<EnviromentVisibilityController>()->enviromentContent.emplace_back(kiosk.visual->Object());
    BuildTNTPopUp(root, kiosk);
    // The launcher is built as an argument and so exists before the button that receives it.
    BuildTNTLaunchButton(hud, BuildTNTLauncher(root, world.gridUpdater, train.locomotive));
}

// Needs the finished train, because the wagon popup is built around its wagons.
void BuildPopups(SceneObject& root, const Train& train)
{
    BuildDiskFullPopUp(root);
    WagonUnlockedPopUp& wagonPopUp = BuildWagonUnlockedPopUp(root, train.wagons);
    // Ties the rating prompt to the popup: the RateUsController built here is told each time
    // OnWagonPopupClosed fires.
    wagonPopUp.OnWagonPopupClosed.Subscribe(BuildRateUs(root), &RateUsController::OnWagonPopupClosed);
}

// Takes finished parts only and creates no game objects besides the overrider and the manager. The
// overrider is added first, so it is already in the scene when the manager arrives.
void BuildPersistence(SceneObject& root, const World& world, const Train& train, const LevelAttributes& attributes)
{
    root.AddChildWith<PersistenceOverrider>("PersistenceOverrider");
    auto& manager = root.AddChildWith<PersistenceManager>("PersistenceManager");

    // Each receiver uses what those before it have set up. The order is: the wallet, AttributeSystem, StatsController,
    // TrackMeter, ResourceTypesTracker, GridCreator, GridUpdater, WagonsController, Locomotive,
    // TrainMovementController, UpgradesController.
    manager.persistentObjects = {
        Inventory::Shared(),
        attributes.system,
        attributes.stats,
        attributes.trackMeter,
        world.resourceTypesTracker,
        world.gridCreator,
        world.gridUpdater,
        // The train, on the track that is there by now.
        train.wagons,
        train.locomotive,
        train.movement,
        train.upgrades,
    };
    // The closure keeps its own Ref to the tracker. Capturing world by reference would leave it
    // dangling, since that bundle is a local of BuildLevelScene and is gone when the scene has
    // been built.
    manager.localProgress = [progress = Ref(world.progressTracker)] { return progress->LocalProgress(); };
}

} // namespace

// The index selects the level's files and is also passed to the onboarding; the rest of the
// function is the same for all levels.
void BuildLevelScene(SceneObject& root, int buildIndex)
{
    BuildServices(root);
    // Both the level and its scenery are loaded under this one name, which keeps the two matched.
    const std::string levelName(LevelFileName(buildIndex));
    const World world = BuildWorld(root, LoadLevel(levelName));
    const Scenery scenery = BuildScenery(root, world.gridCreator, LevelScenery::Load(levelName));
    const Train train = BuildRailway(root, world, scenery);
    // Needs the train as well as the world. The result is used twice more: its system by the
    // abilities, and its system, stats and track meter by persistence.
    const LevelAttributes attributes = BuildAttributes(root, world, train);
    BuildPopups(root, train);

    // From here on the parts mostly hang on the HUD, so it comes before the buttons, bars and
    // screens that take it as an argument.
    const Hud hud = BuildHud(root);
    BuildSettings(root, hud);
    const UpgradeBar upgradeBar = BuildUpgradeBar(hud);
    LinkUpgradeButtons(upgradeBar, train.upgrades);
    BuildCapacityScale(hud).Follow(train.cargo);
    BuildRewardLine(hud);
    BuildLootParticles(root, hud.coinsWallet);
    // The wheel is added inside this call, which is late enough for the list of buildings that
    // BuildRailway has assigned.
    BuildAbilities(attributes.system, train, AddFortuneWheel(world, scenery), hud.coinsWallet);
    BuildBoosters(root, hud, train);
    BuildNitroButton(hud, train);
    BuildTNTSupply(root, world, train, hud);
    BuildSaveIndicator(hud);
    BuildGoldenRushPanel(hud, scenery.camera);
    // Uses the singleton directly, so an AdWarning has to exist by this point.
    AdWarning::Instance->openSettingsButton = hud.settings.Object();
    const InventoryScreen inventory = BuildInventoryScreen(root, hud);
    BuildMergeScreen(root, inventory);
    BuildDismantleScreen(root, inventory);
    // The pets are built first, as an argument, and the inventory's view of the equipped ones is
    // then connected to them.
    BuildEquippedPets(inventory, BuildPets(root, train, world.gridUpdater));
    const ShopScreen shop = BuildShopScreen(root, hud);
    // The map is built before the win panel that receives it, and the panel before its controller,
    // which the cheats also use.
    WinPanel& winPanel = BuildWinPanel(root, hud, BuildMap(root, hud));
    auto& winPanelController = root.AddChildWith<WinPanelController>("WinPanelController", winPanel, train.movement);
    // Takes the train, HUD, upgrade bar, shop and inventory together, so it can't move above any
    // of them.
    BuildOnboarding(root, buildIndex, {train, hud, upgradeBar, shop, inventory});

    BuildCheats(root, winPanelController);
    BuildDebugOverlays(root, world.gridCreator);

    // Last, because the manager loads the level into everything else as soon as it is created.
    BuildPersistence(root, world, train, attributes);
}

} // namespace sawline
