/*
 * Creates the attribute objects of a level under one root and links them to the train and the
 * world. The visualizer is created before the attribute system because the system is given a link
 * to it.
 */
#include "progression/attributes/LevelAttributes.h"

#include "progression/attributes/system/AttributeSystem.h"
#include "progression/attributes/system/DynamicAttributesVisualizer.h"
#include "progression/attributes/system/TrackMeter.h"
#include "progression/stats/StatsController.h"
#include "train/Train.h"
#include "train/cargo/WagonCargo.h"
#include "train/locomotive/Locomotive.h"
#include "train/movement/TrainMovementController.h"
#include "train/upgrades/UpgradesController.h"
#include "train/wagons/WagonsController.h"
#include "world/level/GridCreator.h"
#include "world/level/World.h"

namespace sawline {

// The fields of the world and the train are read during this call, so they must be filled in
// beforehand.
LevelAttributes BuildAttributes(SceneObject& root, const World& world, const Train& train)
{
    auto& visualizer = root.AddChildWith<DynamicAttributesVisualizer>("DynamicAttributesVisualizer");
    visualizer.locomotive = train.locomotive;
    visualizer.wagonsController = train.wagons;
    visualizer.trainMovementController = train.movement;

    auto& system = root.AddChildWith<AttributeSystem>("AttributeSystem");
    system.dynamicAttributesVisualizer = visualizer;
    system.trainMovementController = train.movement;
    system.upgradesController = train.upgrades;

    auto& trackMeter = root.AddChildWith<TrackMeter>("TrackMeter");
    trackMeter.gridCreator = world.gridCreator;
    trackMeter.wagonCargo = train.cargo;
    trackMeter.trainMovementController = train.movement;

    // StatsController gets no links here. The values follow the member order of LevelAttributes,
    // which differs from the order of creation: the track meter already exists when the stats
    // controller is added.
    return {system, root.AddChildWith<StatsController>("StatsController"), trackMeter};
}

} // namespace sawline
