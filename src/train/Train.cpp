/*
 * Assembles a train under the given root and returns references to its parts. The vehicles go
 * under one child object and the controllers under another. The build order follows the
 * dependencies: the wagons need the locomotive, and each controller takes the parts and
 * controllers made before it.
 */
#include "train/Train.h"

#include "train/TrainConfig.h"
#include "train/cargo/WagonCargo.h"
#include "train/cargo/WagonCargoTemplate.h"
#include "train/locomotive/Locomotive.h"
#include "train/locomotive/LocomotiveTemplate.h"
#include "train/movement/TrainMovementController.h"
#include "train/movement/TrainSoundEffectsController.h"
#include "train/upgrades/UpgradesController.h"
#include "train/upgrades/UpgradesUnlocker.h"
#include "train/wagons/WagonWeapon.h"
#include "train/wagons/WagonWeaponTemplate.h"
#include "train/wagons/WagonsController.h"
#include "world/level/GridCreator.h"

namespace sawline {

Train BuildTrain(SceneObject& root, GridCreator& gridCreator, Vec2Int insideCell)
{
    const auto& config = Config<TrainConfig>();
    SceneObject& riders = root.AddChild("Train");
    Locomotive& locomotive = BuildLocomotive(riders);
    locomotive.gridCreator = gridCreator;
    locomotive.startNodeCoords = insideCell;

    WagonCargo& cargo = BuildWagonCargo(riders, locomotive);
    // The cargo wagon is connected before the weapon wagon, so swapping these calls changes the
    // order in which the locomotive receives them.
    locomotive.ConnectWagon(cargo);
    locomotive.ConnectWagon(BuildWagonWeapon(riders));

    SceneObject& controllers = root.AddChild("TrainControllers");
    // The pool is given the same builder function that made the first weapon wagon. Its container
    // is the riders object, not the controllers object that the pool itself sits under.
    controllers.AddChildWith<WagonsWeaponPool>("WagonsWeaponPool", BuildWagonWeapon).container = riders;
    auto& wagons = controllers.AddChildWith<WagonsController>("WagonsController", locomotive);
    wagons.wagonsLimit = config.wagonsLimit;
    auto& movement = controllers.AddChildWith<TrainMovementController>("TrainMovementController", locomotive, wagons);
    // Has to follow the movement and wagons controllers, since it takes references to both.
    auto& upgrades = controllers.AddChildWith<UpgradesController>("UpgradesController", movement, wagons, cargo);
    upgrades.Object().Add<UpgradesUnlocker>();

    // The sounds need the movement controller, so they are built last. The values must stay in the
    // order that Train expects.
    return {riders, locomotive, cargo, wagons, movement, upgrades, BuildTrainSounds(controllers, movement)};
}

} // namespace sawline
