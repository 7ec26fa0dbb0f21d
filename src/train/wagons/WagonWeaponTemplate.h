#pragma once

namespace sawline {

class SceneObject;
class WagonWeapon;

// A saw wagon with its model, number and effects.
WagonWeapon& BuildWagonWeapon(SceneObject& parent);

} // namespace sawline
