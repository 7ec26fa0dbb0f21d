#pragma once

namespace sawline {

class Locomotive;
class SceneObject;

// The locomotive with its model, rods, smoke and effects.
Locomotive& BuildLocomotive(SceneObject& parent);

} // namespace sawline
