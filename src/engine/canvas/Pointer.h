#pragma once

#include "engine/math/Vector.h"

namespace sawline {

class SceneObject;

// Turns the finger into events for the controls under it.
namespace Pointer {

// For the main loop, before the frame handlers.
void DeliverEvents();

// Whether a touch at this screen point would land on the interface rather than on the world.
bool IsOverInterface(Vec2 screenPoint);

// The object of the control that was touched last; null after a touch that reached none.
SceneObject* Selected();

// Sends down, up and click to the object's controls, wherever they are and whatever covers them.
void SimulateClick(SceneObject& receiver, Vec2 screenPoint);

} // namespace Pointer

} // namespace sawline
