#pragma once

namespace sawline {

class SceneObject;

// Scene 0: it starts the long-lived systems once, and is what the player sees between two levels.
void BuildBootScene(SceneObject& root);

} // namespace sawline
