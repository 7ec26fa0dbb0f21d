#pragma once

namespace sawline {

class Locomotive;
class SceneObject;
class WagonCargo;

// The cargo wagon with its model and the place for its pile.
WagonCargo& BuildWagonCargo(SceneObject& parent, Locomotive& locomotive);

} // namespace sawline
