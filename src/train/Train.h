#pragma once

#include "engine/math/Vector.h"

namespace sawline {

class GridCreator;
class Locomotive;
class SceneObject;
class TrainMovementController;
class TrainSoundEffectsController;
class UpgradesController;
class WagonCargo;
class WagonsController;

// A level's train and what commands it.
struct Train {
    SceneObject& riders; // switched off behind full screens, while the controllers go on
    Locomotive& locomotive;
    WagonCargo& cargo;
    WagonsController& wagons;
    TrainMovementController& movement;
    UpgradesController& upgrades;
    TrainSoundEffectsController& sounds;
};

// It starts on the track north of a cell inside the loop, once the persistence manager has initialised it.
Train BuildTrain(SceneObject& root, GridCreator& gridCreator, Vec2Int insideCell);

} // namespace sawline
